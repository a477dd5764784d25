#include "core/iniline.h"

#include <tuple>
#include <utility>

#include "base/bytetext.h"
#include "base/textcodec.h"

namespace {

// The trimmed part [begin, end) of text as offsets.
std::pair<std::size_t, std::size_t> TrimRange(std::string_view text, std::size_t begin,
                                              std::size_t end) {
  while (begin < end && IsBlank(text[begin]))
    ++begin;
  while (end > begin && IsBlank(text[end - 1]))
    --end;
  return {begin, end - begin};
}

} // namespace

TParsedLine ClassifyLine(std::string_view text, bool dbcs) {
  TParsedLine parsed;
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start]))
    ++start;
  if (start == text.size() || text[start] == ';') return parsed;
  if (text[start] == '[') {
    // The name ends at the last "]" that is not the second byte of a
    // double-byte character.
    std::size_t close = std::string_view::npos;
    for (std::size_t i = start + 1; i < text.size(); ++i) {
      if (dbcs && IsCp932LeadByte(text[i])) {
        ++i;
      } else if (text[i] == ']') {
        close = i;
      }
    }
    if (close != std::string_view::npos) {
      parsed.Kind = TParsedLine::TKind::Section;
      std::tie(parsed.NameBegin, parsed.NameLength) = TrimRange(text, start + 1, close);
      return parsed;
    }
    // Without a closing bracket the line is an ordinary one.
  }
  // "=" is never the second byte of a double-byte character.
  const std::size_t equals = text.find('=', start);
  if (equals == std::string_view::npos) return parsed;
  parsed.Kind = TParsedLine::TKind::Key;
  std::tie(parsed.NameBegin, parsed.NameLength) = TrimRange(text, start, equals);
  std::tie(parsed.ValueBegin, parsed.ValueLength) = TrimRange(text, equals + 1, text.size());
  return parsed;
}

std::string_view Unquoted(std::string_view stored) {
  stored = stored.substr(0, stored.find('\0'));
  if (stored.size() >= 2 && (stored.front() == '"' || stored.front() == '\'') &&
      stored.back() == stored.front()) {
    stored = stored.substr(1, stored.size() - 2);
  }
  return stored;
}
