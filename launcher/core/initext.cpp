#include "core/initext.h"

#include <utility>

#include "base/bytetext.h"

namespace {

// The lines of a file in the engine's bytes: without the byte-order mark, and
// a UTF-16 file as UTF-8 without its odd last byte, which goes to tail.
std::string EngineText(std::string bytes, TTextEncoding encoding, std::string& tail) {
  const std::size_t mark = ByteOrderMark(encoding).size();
  if (encoding != TTextEncoding::Utf16Le) {
    bytes.erase(0, mark);
    return bytes;
  }
  const std::string_view units = std::string_view(bytes).substr(mark);
  if (units.size() % 2 != 0) tail.assign(1, units.back());
  return Utf16LeToUtf8(units);
}

} // namespace

TIniText::TIniText(std::string bytes)
    : encoding_(DetectEncoding(bytes)), lines_(EngineText(std::move(bytes), encoding_, tail_)) {
  Index();
}

std::string TIniText::Fold(std::string_view engineText) const {
  return encoding_ == TTextEncoding::ShiftJis ? UpperAsciiCp932(engineText)
                                              : UpperAscii(engineText);
}

std::optional<std::string> TIniText::Folded(std::string_view name) const {
  name = TrimBlanks(name);
  if (IsAscii(name)) return Fold(name);
  // Names are looked up as the file would hold them.
  const std::optional<std::string> bytes = Encode(name);
  if (!bytes) return std::nullopt;
  return Fold(*bytes);
}

std::string_view TIniText::ReadPart(std::string_view stored) const {
  stored = Unquoted(stored);
  if (encoding_ == TTextEncoding::ShiftJis) return stored.substr(0, kIniValueLimit);
  if (stored.size() <= kIniValueLimit) return stored; // at most one unit a byte
  return CutToUnits(stored, encoding_, kIniValueLimit);
}

std::string TIniText::Decode(std::string_view stored) const {
  switch (encoding_) {
  case TTextEncoding::ShiftJis:
    return Cp932ToUtf8(stored);
  case TTextEncoding::Utf8:
  case TTextEncoding::Utf8Bom:
    return ValidUtf8(stored);
  case TTextEncoding::Utf16Le:
    break;
  }
  return std::string(stored); // already UTF-8 that keeps every unit
}

std::optional<std::string> TIniText::Encode(std::string_view text) const {
  if (encoding_ == TTextEncoding::ShiftJis) {
    TCp932Result bytes = Utf8ToCp932(text);
    if (bytes.Refused) return std::nullopt;
    return std::move(bytes.Bytes);
  }
  if (FindUnstorable(text, encoding_)) return std::nullopt;
  // What the file gives back for the text: bytes that are no UTF-8 are U+FFFD, and a
  // UTF-16 file joins two surrogates written apart. Stored raw they would read one way
  // now and another once the file is read again, and a UTF-8 file would read as Shift-JIS.
  if (encoding_ == TTextEncoding::Utf16Le) return Utf16LeToUtf8(Utf8ToUtf16Le(text));
  return ValidUtf8(text);
}

std::size_t TIniText::TKeyIdHash::operator()(const TKeyId& id) const {
  return std::hash<std::string>()(id.Name) ^ (id.Section * 0x9E3779B97F4A7C15ull);
}

void TIniText::Index() {
  sectionIndex_.clear();
  sections_.clear();
  keys_.clear();
  keys_.reserve(lines_.Count());
  const bool dbcs = encoding_ == TTextEncoding::ShiftJis;
  std::size_t current = kNone; // none before the first section and in repeated ones
  for (std::size_t line = 0; line < lines_.Count(); ++line) {
    const std::string_view text = lines_.Text(line);
    const TParsedLine parsed = ClassifyLine(text, dbcs);
    if (parsed.Kind == TParsedLine::TKind::Section) {
      const auto [it, inserted] =
          sectionIndex_.try_emplace(Fold(parsed.Name(text)), sections_.size());
      current = inserted ? it->second : kNone;
      if (inserted) sections_.push_back(TSection{line});
    } else if (parsed.Kind == TParsedLine::TKind::Key && current != kNone) {
      sections_[current].LastKeyLine = line;
      keys_.try_emplace(TKeyId{current, Fold(parsed.Name(text))}, TKeyRef(line, parsed));
    }
  }
}

void TIniText::Reindex() {
  lines_ = TIniLines(lines_.Joined());
  Index();
}

std::size_t TIniText::FindSection(const std::string& foldedName) const {
  const auto s = sectionIndex_.find(foldedName);
  return s == sectionIndex_.end() ? kNone : s->second;
}

const TIniText::TKeyRef* TIniText::FindKeyIn(std::size_t section,
                                             const std::string& foldedName) const {
  const auto k = keys_.find(TKeyId{section, foldedName});
  return k == keys_.end() ? nullptr : &k->second;
}

const TIniText::TKeyRef* TIniText::FindKey(std::string_view section, std::string_view key) const {
  const std::optional<std::string> sectionName = Folded(section);
  const std::size_t s = sectionName ? FindSection(*sectionName) : kNone;
  if (s == kNone) return nullptr;
  const std::optional<std::string> keyName = Folded(key);
  return keyName ? FindKeyIn(s, *keyName) : nullptr;
}

std::string TIniText::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
  const TKeyRef* ref = FindKey(section, key);
  if (!ref) return std::string(def);
  return Decode(ReadPart(StoredValue(*ref)));
}

bool TIniText::HasKey(std::string_view section, std::string_view key) const {
  return FindKey(section, key) != nullptr;
}
