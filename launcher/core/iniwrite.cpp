// TIniText's writes, one step each, and the bytes it saves.
#include "core/initext.h"

#include <utility>

#include "base/bytetext.h"

namespace {

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

// One write to a text in its present encoding, step by step. A class of this
// file alone, which the text lets see its index. Each step is taken once and
// made part of Run (always_inline), so that the steps cost the program, whose
// size has a limit, no more than one long function would.
class TIniWrite {
public:
  explicit TIniWrite(TIniText& text) : text_(text), lines_(text.lines_) {}

  // False, changing nothing, when the encoding cannot carry the write.
  bool Run(std::string_view section, std::string_view key, std::string_view value) {
    if (!FindTarget(section, key)) return false;
    std::optional<std::string> bytes;
    if (LineKept(value, bytes)) return true;
    if (!bytes) return false;
    MakeLines(*bytes);
    if (LeavesShiftJisReadingAsUtf8()) return false;

    // The written lines must read back as the section and key they were
    // written for. When they do not (a line break in a value, a key name
    // holding "=", a name that opens a comment ...), the text is indexed
    // afresh, so the result is the same as writing to the file and reading it
    // again.
    const bool breaks =
        HasLineBreak(sectionBytes_) || HasLineBreak(keyBytes_) || HasLineBreak(*bytes);
    Place();
    if (breaks || !IndexPlaced()) text_.Reindex();
    // A UTF-8 text left with ASCII alone reads as Shift-JIS, as an empty one does.
    if (text_.encoding_ == TTextEncoding::Utf8 && lines_.Counts().NonAscii == 0)
      text_.encoding_ = TTextEncoding::ShiftJis;
    return true;
  }

private:
  static constexpr std::size_t kNone = TIniText::kNone;

  // Where the write lands: its names folded and in the file's bytes, and the
  // section and the key it replaces, where the text has them. False when the
  // encoding cannot hold the names.
  [[gnu::always_inline]] bool FindTarget(std::string_view section, std::string_view key) {
    std::optional<std::string> sectionName = text_.Folded(section);
    std::optional<std::string> keyName = text_.Folded(key);
    std::optional<std::string> sectionBytes = text_.Encode(section);
    std::optional<std::string> keyBytes = text_.Encode(key);
    if (!sectionName || !keyName || !sectionBytes || !keyBytes) return false;
    sectionName_ = std::move(*sectionName);
    keyName_ = std::move(*keyName);
    sectionBytes_ = std::move(*sectionBytes);
    keyBytes_ = std::move(*keyBytes);
    section_ = text_.FindSection(sectionName_);
    if (section_ != kNone) {
      if (const TIniText::TKeyRef* found = text_.FindKeyIn(section_, keyName_)) key_ = *found;
    }
    return true;
  }

  // A value that still reads as the text it was read as keeps its bytes:
  // true, storing nothing, when read whole it does, so that its line stays as
  // it is, quotes and blanks included; else the bytes to store, those the
  // limit kept or the text in the encoding (none when it cannot carry it).
  [[gnu::always_inline]] bool LineKept(std::string_view text,
                                       std::optional<std::string>& bytes) const {
    if (key_) {
      const std::string_view stored = text_.StoredValue(*key_);
      const std::string_view read = text_.ReadPart(stored);
      if (text_.Decode(read) == text) {
        if (read == Unquoted(stored)) return true;
        bytes = std::string(read); // what the limit keeps
        return false;
      }
    }
    bytes = text_.Encode(text);
    return false;
  }

  // The lines the write leaves: a header for a new section, and the key's
  // line, which keeps the file's own spelling of a key it replaces.
  [[gnu::always_inline]] void MakeLines(std::string_view value) {
    if (section_ == kNone) header_ = Concat({"[", sectionBytes_, "]"});
    const std::string_view name =
        key_ ? lines_.Text(key_->Line).substr(key_->NameBegin, key_->NameLength)
             : std::string_view(keyBytes_);
    keyText_ = Concat({name, "=", value});
  }

  // Shift-JIS bytes that leave the whole text valid UTF-8 would read as UTF-8
  // when the file is read again: "ﾃｽ" as "ý".
  [[gnu::always_inline]] bool LeavesShiftJisReadingAsUtf8() const {
    if (text_.encoding_ != TTextEncoding::ShiftJis) return false;
    TByteCounts after = lines_.Counts();
    if (key_) after.Remove(lines_.Text(key_->Line));
    after.Add(header_);
    after.Add(keyText_);
    return after.ReadsAsUtf8();
  }

  // Puts the lines in the text: a new section at its end, a key it replaces
  // in its place (keeping its line end), a new key after its section's last.
  [[gnu::always_inline]] void Place() {
    if (section_ == kNone) {
      headerLine_ = lines_.Append(lines_.Last(), std::move(header_));
      keyLine_ = lines_.Append(headerLine_, std::move(keyText_));
    } else if (key_) {
      keyLine_ = key_->Line;
      lines_.SetText(keyLine_, std::move(keyText_));
    } else {
      TIniText::TSection& target = text_.sections_[section_];
      keyLine_ = lines_.Append(target.LastKeyLine, std::move(keyText_));
      target.LastKeyLine = keyLine_;
    }
  }

  // Indexes the placed lines; false when they do not read back as the
  // section and key they were written for.
  [[gnu::always_inline]] bool IndexPlaced() {
    if (section_ == kNone) {
      const std::string_view header = lines_.Text(headerLine_);
      const TParsedLine parsed = ClassifyLine(header, Dbcs());
      if (parsed.Kind != TParsedLine::TKind::Section ||
          text_.Fold(parsed.Name(header)) != sectionName_) {
        return false;
      }
      section_ = text_.sections_.size();
      text_.sectionIndex_.try_emplace(std::move(sectionName_), text_.sections_.size());
      text_.sections_.push_back(TIniText::TSection{keyLine_});
    }
    const std::string_view line = lines_.Text(keyLine_);
    const TParsedLine parsed = ClassifyLine(line, Dbcs());
    if (parsed.Kind != TParsedLine::TKind::Key || text_.Fold(parsed.Name(line)) != keyName_)
      return false;
    text_.keys_.insert_or_assign(TIniText::TKeyId{section_, keyName_},
                                 TIniText::TKeyRef(keyLine_, parsed));
    return true;
  }

  bool Dbcs() const { return text_.encoding_ == TTextEncoding::ShiftJis; }

  TIniText& text_;
  TIniLines& lines_;
  std::string sectionName_, keyName_;   // folded
  std::string sectionBytes_, keyBytes_; // in the file's bytes
  std::size_t section_ = kNone;
  std::optional<TIniText::TKeyRef> key_;
  std::string header_, keyText_;
  std::size_t headerLine_ = kNone, keyLine_ = kNone;
};

bool TIniText::WriteString(std::string_view section, std::string_view key, std::string_view text) {
  if (TIniWrite(*this).Run(section, key, text)) return true;
  // A text of ASCII alone is bound to no encoding yet: what Shift-JIS cannot
  // carry makes it UTF-8, which is how its file then reads.
  if (encoding_ != TTextEncoding::ShiftJis || lines_.Counts().NonAscii != 0) return false;
  encoding_ = TTextEncoding::Utf8;
  if (TIniWrite(*this).Run(section, key, text)) return true;
  encoding_ = TTextEncoding::ShiftJis;
  return false;
}

std::string TIniText::Bytes() const {
  if (encoding_ == TTextEncoding::Utf16Le)
    return Concat({ByteOrderMark(encoding_), Utf8ToUtf16Le(lines_.Joined()), tail_});
  if (ByteOrderMark(encoding_).empty()) return lines_.Joined();
  return Concat({ByteOrderMark(encoding_), lines_.Joined()});
}
