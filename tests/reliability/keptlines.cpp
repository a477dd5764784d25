/*
 * Checks a saved file against its earlier bytes by walking both as lists of raw lines. Both texts
 * first lose their byte-order mark, and UTF-16 becomes UTF-8, so that one splitter serves them
 * all. The walk over the old lines tracks the current section, which decides whether a line is a
 * key the save may rewrite. Each remaining old line is searched for in the new list from where the
 * last match ended, so added lines are passed over and moved ones are reported.
 */
#include "keptlines.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "base/fileencoding.h"
#include "base/textcodec.h"

// The views point into `bytes`, which must outlive the result. A final line end opens no further
// line: "a\r\nb\n" gives "a" and "b", and empty input gives none.
std::vector<TRawLine> SplitRawLines(std::string_view bytes) {
  std::vector<TRawLine> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
    std::size_t next = end;
    // "\r\n" is tested first, or it would split into two ends with an empty line between.
    if (next < bytes.size()) next += bytes.compare(next, 2, "\r\n") == 0 ? 2 : 1;
    lines.push_back({bytes.substr(pos, end - pos), bytes.substr(end, next - end)});
    pos = next;
  }
  return lines;
}

namespace {

// The key names the save writes in [Form] and in [B1] to [B24], upper case.
constexpr std::array<std::string_view, 13> kFormKeys = {
    "TITLE",   "WIDTH", "HEIGHT",   "COLOR",    "IMAGE",       "IMAGELEFT", "IMAGETOP",
    "HIDEBAR", "ICON",  "FONTNAME", "FONTSIZE", "FONTCHARSET", "FONTSTYLE"};
constexpr std::array<std::string_view, 14> kEntryKeys = {
    "LEFT",  "TOP",     "WIDTH", "HEIGHT", "TABORDER", "CAPTION", "COMMAND",
    "PARAM", "VISIBLE", "SHOW",  "EXIT",   "MSGFLAG",  "MSGTEXT", "HINT"};

template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

std::string Shown(std::string_view text) {
  std::string shown;
  for (const char c : text.substr(0, 60)) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F) {
      shown += c;
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      // Two hex digits, high half first: byte 0xE3 becomes "\xE3".
      shown += {'\\', 'x', kHex[b >> 4], kHex[b & 15]};
    }
  }
  // The limit counts bytes of the input, so escapes can make the result longer than 60.
  return text.size() > 60 ? shown + "..." : shown;
}

// The file's lines as the INI engine holds them: without the byte-order mark,
// and a UTF-16 file's units as UTF-8 that keeps every one of them.
std::string LinesOf(std::string_view file) {
  const TTextEncoding encoding = DetectEncoding(file);
  file.remove_prefix(ByteOrderMark(encoding).size());
  if (encoding == TTextEncoding::Utf16Le) return Utf16LeToUtf8(file);
  return std::string(file);
}

} // namespace

std::optional<std::string> SectionOf(std::string_view line, bool dbcs) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
    line.remove_prefix(1);
  if (line.empty() || line.front() != '[') return std::nullopt;
  // The name ends at the last "]" that is not the second byte of a double-byte
  // character.
  std::size_t close = std::string_view::npos;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    if (dbcs && ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC))) {
      // Skips the second byte, which can be 0x5D, the code of "]".
      ++i;
    } else if (b == ']') {
      close = i;
    }
  }
  if (close == std::string_view::npos) return std::nullopt;
  // "[ b1 ]" has its "]" at 5, so the four characters from 1 are trimmed to "B1". "[]" gives an
  // empty name, not nullopt.
  return Upper(Trim(line.substr(1, close - 1)));
}

bool IsWrittenKeyLine(std::string_view section, std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos || Trim(line).starts_with(';')) return false;
  const std::string name = Upper(Trim(line.substr(0, equals)));
  if (section == "FORM") return Holds(kFormKeys, name);
  if (!section.starts_with('B')) return false;
  // Compared as text, so "B03" and "B25" are no entry sections.
  for (int n = 1; n <= 24; ++n)
    if (section.substr(1) == std::to_string(n)) return Holds(kEntryKeys, name);
  return false;
}

std::string LostLine(std::string_view before, std::string_view after) {
  const TTextEncoding encoding = DetectEncoding(before);
  if (!after.starts_with(ByteOrderMark(encoding))) return "the byte-order mark is gone";
  const bool dbcs = encoding == TTextEncoding::ShiftJis;
  // These strings own the bytes that the line views below refer to.
  const std::string oldLines = LinesOf(before), newLines = LinesOf(after);
  const std::vector<TRawLine> old = SplitRawLines(oldLines);
  const std::vector<TRawLine> now = SplitRawLines(newLines);
  std::set<std::string> seen;
  std::string section; // empty outside the first section of each name
  std::size_t j = 0;
  for (std::size_t i = 0; i < old.size(); ++i) {
    if (const auto name = SectionOf(old[i].Text, dbcs)) {
      // A repeated section gets the empty name, under which no key counts as written, so its lines
      // must all survive.
      section = seen.insert(*name).second ? *name : "";
    } else if (IsWrittenKeyLine(section, old[i].Text)) {
      continue;
    }
    // A last line without a line end gains one when a line is added after it.
    const bool openEnd = i + 1 == old.size() && old[i].End.empty();
    // `j` never moves back, which enforces the order: with old a, b and new a, x, b, the search
    // for b steps over x.
    while (j < now.size() && !(now[j] == old[i] || (openEnd && now[j].Text == old[i].Text)))
      ++j;
    if (j == now.size()) {
      return "line " + std::to_string(i + 1) + " \"" + Shown(old[i].Text) + "\" is gone or changed";
    }
    // A matched line is used up, so two equal old lines need two in the new text.
    ++j;
  }
  return {};
}
