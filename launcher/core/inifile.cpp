#include "core/inifile.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "base/bytetext.h"

namespace {

// What one line of INI text is, with its name and value as offsets into it.
struct TParsedLine {
  enum class TKind { Other, Section, Key } Kind = TKind::Other;
  std::size_t NameBegin = 0, NameLength = 0;
  std::size_t ValueBegin = 0, ValueLength = 0;
};

// The trimmed part [begin, end) of text as offsets.
std::pair<std::size_t, std::size_t> TrimRange(std::string_view text, std::size_t begin,
                                              std::size_t end) {
  while (begin < end && IsBlank(text[begin]))
    ++begin;
  while (end > begin && IsBlank(text[end - 1]))
    --end;
  return {begin, end - begin};
}

// In Shift-JIS (dbcs) the second byte of a double-byte character may be "]";
// in UTF-8 no byte of a longer character is ASCII.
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

// A stored value as a read takes it: up to a NUL (the profile functions deal
// in C strings), without one pair of enclosing quotes.
std::string_view Unquoted(std::string_view stored) {
  stored = stored.substr(0, stored.find('\0'));
  if (stored.size() >= 2 && (stored.front() == '"' || stored.front() == '\'') &&
      stored.back() == stored.front()) {
    stored = stored.substr(1, stored.size() - 2);
  }
  return stored;
}

bool IsAsciiText(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

TIniText::TIniText(std::string bytes) : encoding_(DetectEncoding(bytes)) {
  const std::size_t mark = ByteOrderMark(encoding_).size();
  if (encoding_ == TTextEncoding::Utf16Le) {
    const std::string_view units = std::string_view(bytes).substr(mark);
    if (units.size() % 2 != 0) tail_.assign(1, units.back());
    source_ = Utf16LeToUtf8(units);
  } else {
    bytes.erase(0, mark);
    source_ = std::move(bytes);
  }
  Index();
}

std::string TIniText::Fold(std::string_view engineText) const {
  return encoding_ == TTextEncoding::ShiftJis ? UpperAsciiCp932(engineText)
                                              : UpperAscii(engineText);
}

std::optional<std::string> TIniText::Folded(std::string_view name) const {
  name = TrimBlanks(name);
  if (IsAsciiText(name)) return Fold(name);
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

void TIniText::TByteCounts::Add(std::string_view text) {
  if (IsAsciiText(text)) return;
  ++NonAscii;
  if (!IsValidUtf8(text)) ++NonUtf8;
}

void TIniText::TByteCounts::Remove(std::string_view text) {
  if (IsAsciiText(text)) return;
  --NonAscii;
  if (!IsValidUtf8(text)) --NonUtf8;
}

std::size_t TIniText::TKeyIdHash::operator()(const TKeyId& id) const {
  return std::hash<std::string>()(id.Name) ^ (id.Section * 0x9E3779B97F4A7C15ull);
}

std::string_view TIniText::TextOf(const TLine& line) const {
  if (line.Own != kNone) return owned_[line.Own];
  return std::string_view(source_).substr(line.Begin, line.Length);
}

void TIniText::Index() {
  lines_.clear();
  owned_.clear();
  sectionIndex_.clear();
  sections_.clear();
  keys_.clear();
  counts_ = {};
  first_ = last_ = kNone;
  const std::string_view source(source_);
  // One pass to size the tables keeps the index from growing step by step.
  const auto breaks = static_cast<std::size_t>(
      std::count_if(source.begin(), source.end(), [](char c) { return c == '\n' || c == '\r'; }));
  lines_.reserve(breaks + 1);
  keys_.reserve(breaks + 1);

  const bool dbcs = encoding_ == TTextEncoding::ShiftJis;
  std::size_t current = kNone; // none before the first section and in repeated ones
  std::size_t pos = 0;
  while (pos < source.size()) {
    std::size_t end = pos;
    while (end < source.size() && source[end] != '\r' && source[end] != '\n')
      ++end;
    TLine line;
    line.Begin = pos;
    line.Length = end - pos;
    pos = end;
    if (pos < source.size() && source[pos] == '\r') {
      ++pos;
      if (pos < source.size() && source[pos] == '\n') {
        ++pos;
        line.End = TLineEnd::CrLf;
      } else {
        line.End = TLineEnd::Cr;
      }
    } else if (pos < source.size()) {
      ++pos;
      line.End = TLineEnd::Lf;
    }
    const std::size_t index = lines_.size();
    if (index > 0) lines_[index - 1].Next = index;
    lines_.push_back(line);

    const std::string_view text = source.substr(line.Begin, line.Length);
    counts_.Add(text);
    const TParsedLine parsed = ClassifyLine(text, dbcs);
    if (parsed.Kind == TParsedLine::TKind::Section) {
      const auto [it, inserted] = sectionIndex_.try_emplace(
          Fold(text.substr(parsed.NameBegin, parsed.NameLength)), sections_.size());
      current = inserted ? it->second : kNone;
      if (inserted) sections_.push_back(TSection{index});
    } else if (parsed.Kind == TParsedLine::TKind::Key && current != kNone) {
      sections_[current].LastKeyLine = index;
      keys_.try_emplace(TKeyId{current, Fold(text.substr(parsed.NameBegin, parsed.NameLength))},
                        TKeyRef{index, parsed.NameBegin, parsed.NameLength, parsed.ValueBegin,
                                parsed.ValueLength});
    }
  }
  if (!lines_.empty()) {
    first_ = 0;
    last_ = lines_.size() - 1;
  }
}

const TIniText::TKeyRef* TIniText::FindKey(std::string_view section, std::string_view key) const {
  const std::optional<std::string> sectionName = Folded(section);
  const auto s = sectionName ? sectionIndex_.find(*sectionName) : sectionIndex_.end();
  if (s == sectionIndex_.end()) return nullptr;
  const std::optional<std::string> keyName = Folded(key);
  const auto k = keyName ? keys_.find(TKeyId{s->second, *keyName}) : keys_.end();
  return k == keys_.end() ? nullptr : &k->second;
}

std::string TIniText::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
  const TKeyRef* ref = FindKey(section, key);
  if (!ref) return std::string(def);
  return Decode(ReadPart(TextOf(lines_[ref->Line]).substr(ref->ValueBegin, ref->ValueLength)));
}

bool TIniText::HasKey(std::string_view section, std::string_view key) const {
  return FindKey(section, key) != nullptr;
}

std::size_t TIniText::Append(std::size_t after, std::string text) {
  const std::size_t index = lines_.size();
  TLine line;
  line.Own = owned_.size();
  counts_.Add(text);
  owned_.push_back(std::move(text));
  line.End = TLineEnd::CrLf;
  if (after == kNone) {
    line.Next = first_;
    first_ = index;
  } else {
    // A line that ends the file without a line end gets one before its successor.
    if (lines_[after].End == TLineEnd::None) lines_[after].End = TLineEnd::CrLf;
    line.Next = lines_[after].Next;
    lines_[after].Next = index;
  }
  if (after == last_) last_ = index;
  lines_.push_back(line);
  return index;
}

void TIniText::SetText(std::size_t line, std::string text) {
  counts_.Remove(TextOf(lines_[line]));
  counts_.Add(text);
  if (lines_[line].Own == kNone) {
    lines_[line].Own = owned_.size();
    owned_.push_back(std::move(text));
  } else {
    owned_[lines_[line].Own] = std::move(text);
  }
}

bool TIniText::IndexKey(std::size_t section, std::size_t line, const std::string& foldedKey) {
  const std::string_view text = TextOf(lines_[line]);
  const TParsedLine parsed = ClassifyLine(text, encoding_ == TTextEncoding::ShiftJis);
  if (parsed.Kind != TParsedLine::TKind::Key ||
      Fold(text.substr(parsed.NameBegin, parsed.NameLength)) != foldedKey) {
    return false;
  }
  keys_.insert_or_assign(
      TKeyId{section, foldedKey},
      TKeyRef{line, parsed.NameBegin, parsed.NameLength, parsed.ValueBegin, parsed.ValueLength});
  return true;
}

bool TIniText::WriteString(std::string_view section, std::string_view key, std::string_view text) {
  if (WriteIn(section, key, text)) return true;
  // A text of ASCII alone is bound to no encoding yet: what Shift-JIS cannot
  // carry makes it UTF-8, which is how its file then reads.
  if (encoding_ != TTextEncoding::ShiftJis || counts_.NonAscii != 0) return false;
  encoding_ = TTextEncoding::Utf8;
  if (WriteIn(section, key, text)) return true;
  encoding_ = TTextEncoding::ShiftJis;
  return false;
}

bool TIniText::WriteIn(std::string_view section, std::string_view key, std::string_view text) {
  std::optional<std::string> sectionName = Folded(section);
  const std::optional<std::string> keyName = Folded(key);
  const std::optional<std::string> sectionBytes = Encode(section);
  const std::optional<std::string> keyBytes = Encode(key);
  if (!sectionName || !keyName || !sectionBytes || !keyBytes) return false;
  const auto s = sectionIndex_.find(*sectionName);
  const auto k = s == sectionIndex_.end() ? keys_.end() : keys_.find(TKeyId{s->second, *keyName});

  // A value that still reads as the text it was read as keeps its bytes; read
  // whole, its line stays as it is, quotes and blanks included.
  std::optional<std::string> value;
  if (k != keys_.end()) {
    const std::string_view raw =
        TextOf(lines_[k->second.Line]).substr(k->second.ValueBegin, k->second.ValueLength);
    const std::string_view stored = ReadPart(raw);
    if (Decode(stored) == text) {
      if (stored == Unquoted(raw)) return true;
      value = std::string(stored); // what the limit keeps
    }
  }
  if (!value) value = Encode(text);
  if (!value) return false;

  // The lines the write leaves: a header for a new section, and the key's line,
  // which keeps the file's own spelling of a key it replaces.
  const std::string header =
      s == sectionIndex_.end() ? Concat({"[", *sectionBytes, "]"}) : std::string();
  std::string keyLine;
  if (k != keys_.end()) {
    const std::string_view lineText = TextOf(lines_[k->second.Line]);
    keyLine = Concat({lineText.substr(k->second.NameBegin, k->second.NameLength), "=", *value});
  } else {
    keyLine = Concat({*keyBytes, "=", *value});
  }
  // Shift-JIS bytes that leave the whole text valid UTF-8 would read as UTF-8
  // when the file is read again: "ﾃｽ" as "ý".
  if (encoding_ == TTextEncoding::ShiftJis) {
    TByteCounts after = counts_;
    if (k != keys_.end()) after.Remove(TextOf(lines_[k->second.Line]));
    after.Add(header);
    after.Add(keyLine);
    if (after.ReadsAsUtf8()) return false;
  }

  // The written lines must read back as the section and key they were written
  // for. When they do not (a line break in a value, a key name holding "=",
  // a name that opens a comment ...), the text is indexed afresh, so the result
  // is the same as writing to the file and reading it again.
  bool consistent =
      !HasLineBreak(*sectionBytes) && !HasLineBreak(*keyBytes) && !HasLineBreak(*value);
  if (s == sectionIndex_.end()) {
    const std::size_t headerLine = Append(last_, header);
    const std::size_t line = Append(headerLine, std::move(keyLine));
    const std::string_view headerText = TextOf(lines_[headerLine]);
    const TParsedLine parsed = ClassifyLine(headerText, encoding_ == TTextEncoding::ShiftJis);
    if (consistent && parsed.Kind == TParsedLine::TKind::Section &&
        Fold(headerText.substr(parsed.NameBegin, parsed.NameLength)) == *sectionName) {
      const std::size_t added = sections_.size();
      sections_.push_back(TSection{line});
      sectionIndex_.emplace(std::move(*sectionName), added);
      consistent = IndexKey(added, line, *keyName);
    } else {
      consistent = false;
    }
  } else if (k != keys_.end()) {
    // The line keeps its line end.
    const std::size_t line = k->second.Line;
    SetText(line, std::move(keyLine));
    consistent = consistent && IndexKey(s->second, line, *keyName);
  } else {
    TSection& target = sections_[s->second];
    const std::size_t line = Append(target.LastKeyLine, std::move(keyLine));
    target.LastKeyLine = line;
    consistent = consistent && IndexKey(s->second, line, *keyName);
  }
  if (!consistent) {
    source_ = EngineBytes();
    Index();
  }
  // A UTF-8 text left with ASCII alone reads as Shift-JIS, as an empty one does.
  if (encoding_ == TTextEncoding::Utf8 && counts_.NonAscii == 0)
    encoding_ = TTextEncoding::ShiftJis;
  return true;
}

std::string TIniText::Bytes() const {
  std::string bytes(ByteOrderMark(encoding_));
  if (encoding_ == TTextEncoding::Utf16Le) {
    bytes += Utf8ToUtf16Le(EngineBytes());
    bytes += tail_;
  } else if (bytes.empty()) {
    return EngineBytes();
  } else {
    bytes += EngineBytes();
  }
  return bytes;
}

std::string TIniText::EngineBytes() const {
  std::size_t size = 0;
  for (std::size_t i = first_; i != kNone; i = lines_[i].Next)
    size += TextOf(lines_[i]).size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (std::size_t i = first_; i != kNone; i = lines_[i].Next) {
    const TLine& line = lines_[i];
    bytes += TextOf(line);
    switch (line.End) {
    case TLineEnd::CrLf:
      bytes += "\r\n";
      break;
    case TLineEnd::Cr:
      bytes += '\r';
      break;
    case TLineEnd::Lf:
      bytes += '\n';
      break;
    case TLineEnd::None:
      break;
    }
  }
  return bytes;
}

TFileContent TPlatformFileStore::Read(const TPath& file) {
  return ReadWholeFile(file);
}

bool TPlatformFileStore::Replace(const TPath& file, std::string_view bytes) {
  return ReplaceWholeFile(file, bytes);
}

TIniFile::TIniFile(TPath fileName, std::shared_ptr<TFileStore> store)
    : fileName_(std::move(fileName)), store_(std::move(store)) {}

TIniText TIniFile::Load() const {
  TFileContent content = store_->Read(fileName_);
  if (content.Status != TReadStatus::Ok) return TIniText();
  return TIniText(std::move(content.Bytes));
}

bool TIniFile::LoadForSave(TIniText& text) const {
  TFileContent content = store_->Read(fileName_);
  switch (content.Status) {
  case TReadStatus::Ok:
    text = TIniText(std::move(content.Bytes));
    return true;
  case TReadStatus::Missing:
    text = TIniText();
    return true;
  case TReadStatus::Failed:
    break;
  }
  // Starting from nothing would wipe a file that merely could not be read.
  return false;
}

bool TIniFile::Save(const TIniText& text) const {
  return store_->Replace(fileName_, text.Bytes());
}
