/*
 * Tells a file's encoding from its bytes and applies that encoding's rules. Reading a whole file
 * detects the encoding, drops its mark and converts the rest to UTF-8. The checks for what can be
 * stored and what fits a limit take text that is UTF-8 already, with the encoding naming only the
 * target.
 */
#include "base/fileencoding.h"

#include "base/bytetext.h"

TTextEncoding DetectEncoding(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return TTextEncoding::Utf16Le;
  if (bytes.starts_with("\xEF\xBB\xBF")) return TTextEncoding::Utf8Bom;
  if (!IsAscii(bytes) && IsValidUtf8(bytes)) return TTextEncoding::Utf8;
  return TTextEncoding::ShiftJis;
}

std::string_view ByteOrderMark(TTextEncoding encoding) {
  switch (encoding) {
  case TTextEncoding::Utf8Bom:
    return "\xEF\xBB\xBF";
  case TTextEncoding::Utf16Le:
    return "\xFF\xFE";
  default:
    return {};
  }
}

bool IsUnicode(TTextEncoding encoding) {
  return encoding != TTextEncoding::ShiftJis;
}

std::string DecodeFileText(std::string_view bytes) {
  const TTextEncoding encoding = DetectEncoding(bytes);
  bytes.remove_prefix(ByteOrderMark(encoding).size());
  switch (encoding) {
  case TTextEncoding::ShiftJis:
    return Cp932ToUtf8(bytes);
  case TTextEncoding::Utf16Le: {
    std::string text = Utf16LeToUtf8(bytes);
    // Five bytes after the mark hold two whole units and half of a third, and that half shows as
    // U+FFFD.
    if (bytes.size() % 2 != 0) AppendUtf8(text, kReplacementChar);
    return text;
  }
  default:
    return ValidUtf8(bytes);
  }
}

std::optional<TRefusedChar> FindUnstorable(std::string_view text, TTextEncoding encoding) {
  if (IsAscii(text)) return std::nullopt;
  switch (encoding) {
  case TTextEncoding::ShiftJis:
    return Utf8ToCp932(text).Refused;
  case TTextEncoding::Utf8:
  case TTextEncoding::Utf8Bom:
    for (std::size_t pos = 0; pos < text.size();) {
      // NextChar moves pos past the character, so its start is kept for the result.
      const std::size_t at = pos;
      const char32_t c = NextChar(text, pos);
      if (IsSurrogate(c)) return TRefusedChar{c, at};
    }
    return std::nullopt;
  case TTextEncoding::Utf16Le:
    break;
  }
  return std::nullopt;
}

std::string_view CutToUnits(std::string_view text, TTextEncoding encoding, std::size_t limit) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    const char32_t c = NextChar(text, pos);
    // A character from U+10000 up takes a surrogate pair: with a limit of 2 in UTF-16, "a" and
    // U+1F600 count 1, then 3, and only "a" is kept.
    units += encoding == TTextEncoding::ShiftJis ? Cp932Width(c) : (c >= 0x10000 ? 2 : 1);
    if (units > limit) return text.substr(0, at);
  }
  return text;
}
