// TIniText's writes, one step each, and the bytes it saves.
#include "core/initext.h"

#include <utility>

#include "base/bytetext.h"

namespace {

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

bool TIniText::WriteString(std::string_view section, std::string_view key, std::string_view text) {
  if (WriteIn(section, key, text)) return true;
  // A text of ASCII alone is bound to no encoding yet: what Shift-JIS cannot
  // carry makes it UTF-8, which is how its file then reads.
  if (encoding_ != TTextEncoding::ShiftJis || lines_.Counts().NonAscii != 0) return false;
  encoding_ = TTextEncoding::Utf8;
  if (WriteIn(section, key, text)) return true;
  encoding_ = TTextEncoding::ShiftJis;
  return false;
}

bool TIniText::WriteIn(std::string_view section, std::string_view key, std::string_view text) {
  std::optional<TWriteTarget> target = TargetOf(section, key);
  if (!target) return false;
  const TValueBytes value = ValueBytesOf(*target, text);
  if (value.LineKept) return true;
  if (!value.Bytes) return false;
  TWrittenLines lines = LinesOf(*target, *value.Bytes);
  if (LeavesShiftJisReadingAsUtf8(*target, lines)) return false;

  // The written lines must read back as the section and key they were written
  // for. When they do not (a line break in a value, a key name holding "=",
  // a name that opens a comment ...), the text is indexed afresh, so the result
  // is the same as writing to the file and reading it again.
  const bool breaks = HasLineBreak(target->SectionBytes) || HasLineBreak(target->KeyBytes) ||
                      HasLineBreak(*value.Bytes);
  const TPlacedLines placed = Place(*target, std::move(lines));
  if (breaks || !IndexWritten(*target, placed)) {
    lines_ = TIniLines(lines_.Joined());
    Index();
  }
  // A UTF-8 text left with ASCII alone reads as Shift-JIS, as an empty one does.
  if (encoding_ == TTextEncoding::Utf8 && lines_.Counts().NonAscii == 0)
    encoding_ = TTextEncoding::ShiftJis;
  return true;
}

std::optional<TIniText::TWriteTarget> TIniText::TargetOf(std::string_view section,
                                                         std::string_view key) const {
  std::optional<std::string> sectionName = Folded(section);
  std::optional<std::string> keyName = Folded(key);
  std::optional<std::string> sectionBytes = Encode(section);
  std::optional<std::string> keyBytes = Encode(key);
  if (!sectionName || !keyName || !sectionBytes || !keyBytes) return std::nullopt;
  TWriteTarget target;
  target.SectionName = std::move(*sectionName);
  target.KeyName = std::move(*keyName);
  target.SectionBytes = std::move(*sectionBytes);
  target.KeyBytes = std::move(*keyBytes);
  target.Section = FindSection(target.SectionName);
  if (target.Section != kNone) {
    if (const TKeyRef* found = FindKeyIn(target.Section, target.KeyName)) target.Key = *found;
  }
  return target;
}

TIniText::TValueBytes TIniText::ValueBytesOf(const TWriteTarget& target,
                                             std::string_view text) const {
  // A value that still reads as the text it was read as keeps its bytes; read
  // whole, its line stays as it is, quotes and blanks included.
  if (target.Key) {
    const std::string_view stored = StoredValue(*target.Key);
    const std::string_view read = ReadPart(stored);
    if (Decode(read) == text) {
      if (read == Unquoted(stored)) return {true, std::nullopt};
      return {false, std::string(read)}; // what the limit keeps
    }
  }
  return {false, Encode(text)};
}

TIniText::TWrittenLines TIniText::LinesOf(const TWriteTarget& target,
                                          std::string_view value) const {
  TWrittenLines lines;
  if (target.Section == kNone) lines.Header = Concat({"[", target.SectionBytes, "]"});
  // A key that the line replaces keeps the file's own spelling.
  const std::string_view name =
      target.Key
          ? lines_.Text(target.Key->Line).substr(target.Key->NameBegin, target.Key->NameLength)
          : std::string_view(target.KeyBytes);
  lines.Key = Concat({name, "=", value});
  return lines;
}

bool TIniText::LeavesShiftJisReadingAsUtf8(const TWriteTarget& target,
                                           const TWrittenLines& lines) const {
  // Shift-JIS bytes that leave the whole text valid UTF-8 would read as UTF-8
  // when the file is read again: "ﾃｽ" as "ý".
  if (encoding_ != TTextEncoding::ShiftJis) return false;
  TByteCounts after = lines_.Counts();
  if (target.Key) after.Remove(lines_.Text(target.Key->Line));
  after.Add(lines.Header);
  after.Add(lines.Key);
  return after.ReadsAsUtf8();
}

TIniText::TPlacedLines TIniText::Place(const TWriteTarget& target, TWrittenLines lines) {
  TPlacedLines placed;
  if (target.Section == kNone) {
    placed.Header = lines_.Append(lines_.Last(), std::move(lines.Header));
    placed.Key = lines_.Append(placed.Header, std::move(lines.Key));
  } else if (target.Key) {
    // The line keeps its line end.
    placed.Key = target.Key->Line;
    lines_.SetText(placed.Key, std::move(lines.Key));
  } else {
    TSection& section = sections_[target.Section];
    placed.Key = lines_.Append(section.LastKeyLine, std::move(lines.Key));
    section.LastKeyLine = placed.Key;
  }
  return placed;
}

bool TIniText::IndexWritten(TWriteTarget& target, const TPlacedLines& placed) {
  if (target.Section != kNone) return IndexKey(target.Section, placed.Key, target.KeyName);
  const std::string_view header = lines_.Text(placed.Header);
  const TParsedLine parsed = ClassifyLine(header, encoding_ == TTextEncoding::ShiftJis);
  if (parsed.Kind != TParsedLine::TKind::Section || Fold(parsed.Name(header)) != target.SectionName)
    return false;
  const std::size_t added = sections_.size();
  sections_.push_back(TSection{placed.Key});
  sectionIndex_.emplace(std::move(target.SectionName), added);
  return IndexKey(added, placed.Key, target.KeyName);
}

bool TIniText::IndexKey(std::size_t section, std::size_t line, const std::string& foldedKey) {
  const std::string_view text = lines_.Text(line);
  const TParsedLine parsed = ClassifyLine(text, encoding_ == TTextEncoding::ShiftJis);
  if (parsed.Kind != TParsedLine::TKind::Key || Fold(parsed.Name(text)) != foldedKey) return false;
  keys_.insert_or_assign(TKeyId{section, foldedKey}, KeyRefOf(line, parsed));
  return true;
}

std::string TIniText::Bytes() const {
  std::string bytes(ByteOrderMark(encoding_));
  if (encoding_ == TTextEncoding::Utf16Le) {
    bytes += Utf8ToUtf16Le(lines_.Joined());
    bytes += tail_;
  } else if (bytes.empty()) {
    return lines_.Joined();
  } else {
    bytes += lines_.Joined();
  }
  return bytes;
}
