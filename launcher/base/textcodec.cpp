/*
 * Converts text between UTF-8, UTF-16 and code page 932, one code point at a time. A single strict
 * UTF-8 decoder serves the functions that read UTF-8, and a flag tells it whether surrogates in
 * three-byte form pass: the UTF-16 converters let them through, the validating functions do not.
 * The code page 932 functions first try to convert the whole run at once and walk character by
 * character when that reports failure. On the way in, unreadable bytes become U+FFFD; on the way
 * out, the first character without a place ends the conversion. No state is kept between calls.
 */
#include "base/textcodec.h"

#include "base/bytetext.h"
#include "base/cp932map.h"

namespace {

constexpr bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// One character from pos: its value and length, or length 0 for a byte that
// starts none. Surrogates in their three-byte form are decoded when allowed.
struct TDecoded {
  char32_t Char = 0;
  std::size_t Length = 0;
};

// Needs pos below text.size(), as the first byte is read unchecked. Lead bytes $C0 and $C1 could
// only start overlong forms, and $F5 and up only values above U+10FFFF, so they fail at once. For
// $E3 $81 $82 the lead gives 3, then (3 << 6) | 1 = $C1, then ($C1 << 6) | 2 = U+3042.
TDecoded DecodeAt(std::string_view text, std::size_t pos, bool allowSurrogates) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  if (b0 < 0x80) return {b0, 1};
  std::size_t length = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, c = b0 & 0x1F, minimum = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, c = b0 & 0x0F, minimum = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, c = b0 & 0x07, minimum = 0x10000;
  } else {
    return {};
  }
  if (text.size() - pos < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(b)) return {};
    c = (c << 6) | (b & 0x3F);
  }
  // The lead byte cannot rule out everything: $E0 $80 $80 gives 0, below the minimum of $800, and
  // $F4 $90 $80 $80 gives $110000.
  if (c < minimum || c > 0x10FFFF || (IsSurrogate(c) && !allowSurrogates)) return {};
  return {c, length};
}

template <class Append>
void DecodeEach(std::string_view text, bool allowSurrogates, Append append) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const TDecoded decoded = DecodeAt(text, pos, allowSurrogates);
    if (decoded.Length == 0) {
      append(kReplacementChar);
      // Only one byte is skipped, so a good character right behind a broken one survives: $E3 $81
      // $41 gives U+FFFD twice, then "A".
      ++pos;
    } else {
      append(decoded.Char);
      pos += decoded.Length;
    }
  }
}

// For U+1F600 the rest after subtracting $10000 is $F600: its upper ten bits $3D give $D83D, its
// lower ten $200 give $DE00. A lone surrogate takes the other branch and is stored as it is.
template <class Units> void AppendUtf16(Units& out, char32_t c) {
  using TUnit = typename Units::value_type;
  if (c >= 0x10000) {
    c -= 0x10000;
    out.push_back(static_cast<TUnit>(0xD800 + (c >> 10)));
    out.push_back(static_cast<TUnit>(0xDC00 + (c & 0x3FF)));
  } else {
    out.push_back(static_cast<TUnit>(c));
  }
}

// Calls take(c) for each character of UTF-16 units given one at a time by
// unit(i): a valid pair as one character, an unpaired surrogate as itself.
template <class Unit, class Take> void EachUtf16(std::size_t count, Unit unit, Take take) {
  for (std::size_t i = 0; i < count; ++i) {
    const char32_t u = unit(i);
    // A high surrogate in the last place has no partner to look at; the bound keeps unit(i + 1)
    // inside the text.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count) {
      const char32_t next = unit(i + 1);
      if (next >= 0xDC00 && next <= 0xDFFF) {
        take(0x10000 + ((u - 0xD800) << 10) + (next - 0xDC00));
        ++i;
        continue;
      }
    }
    take(u);
  }
}

// The single-byte places of code page 932 in Windows' table.
char32_t Cp932SingleByte(unsigned char b) {
  if (b < 0x80) return b;
  if (b == 0x80) return 0x80;
  if (b == 0xA0) return 0xF8F0;
  if (b >= 0xA1 && b <= 0xDF) return 0xFF61 + (b - 0xA1);
  // Lead bytes do not get here, because Cp932ToUtf8 tests for them first; that leaves $FD to $FF.
  return 0xF8F1 + (b - 0xFD); // $FD to $FF
}

// The exact inverse of Cp932SingleByte: $B1 reads as U+FF71 there, and U+FF71 gives $A1 + $10 =
// $B1 here.
std::optional<unsigned char> SingleByteOf(char32_t c) {
  if (c < 0x80 || c == 0x80) return static_cast<unsigned char>(c);
  if (c == 0xF8F0) return 0xA0;
  if (c >= 0xFF61 && c <= 0xFF9F) return static_cast<unsigned char>(0xA1 + (c - 0xFF61));
  if (c >= 0xF8F1 && c <= 0xF8F3) return static_cast<unsigned char>(0xFD + (c - 0xF8F1));
  return std::nullopt;
}

std::uint16_t Cp932Of(char32_t c) {
  if (const auto single = SingleByteOf(c)) return *single;
  // Must come before the cast below, which would cut U+1F600 down to $F600 and look up another
  // character.
  if (c > 0xFFFF || IsSurrogate(c)) return kNoCp932;
  return UnicodeToCp932Pair(static_cast<char16_t>(c));
}

} // namespace

TUtf16String Utf8ToUtf16(std::string_view text) {
  TUtf16String wide;
  // Enough for any input: a character never takes more units than it had bytes, and a bad byte
  // becomes one unit.
  wide.reserve(text.size());
  if (IsAscii(text)) {
    wide.assign(text.begin(), text.end());
    return wide;
  }
  DecodeEach(text, true, [&](char32_t c) { AppendUtf16(wide, c); });
  return wide;
}

std::string Utf16ToUtf8(TUtf16View text) {
  std::string narrow;
  narrow.reserve(text.size());
  EachUtf16(
      text.size(), [&](std::size_t i) { return static_cast<char32_t>(text[i]); },
      [&](char32_t c) { AppendUtf8(narrow, c); });
  return narrow;
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const TDecoded decoded = DecodeAt(bytes, pos, false);
    if (decoded.Length == 0) return false;
    pos += decoded.Length;
  }
  return true;
}

std::string ValidUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size() + 8);
  // A surrogate in three-byte form comes out as three U+FFFD, since its lead byte and both
  // continuation bytes fail one by one.
  DecodeEach(bytes, false, [&](char32_t c) { AppendUtf8(text, c); });
  return text;
}

// The caller must keep pos below text.size(). Each call moves pos by at least one byte, so a loop
// over the text ends.
char32_t NextChar(std::string_view text, std::size_t& pos) {
  const TDecoded decoded = DecodeAt(text, pos, true);
  if (decoded.Length == 0) {
    ++pos;
    return kReplacementChar;
  }
  pos += decoded.Length;
  return decoded.Char;
}

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Utf16LeToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  const auto unit = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                 (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  };
  // The division drops an odd last byte, so unit() never reads past the end.
  EachUtf16(bytes.size() / 2, unit, [&](char32_t c) { AppendUtf8(text, c); });
  return text;
}

std::string Utf8ToUtf16Le(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  const auto put = [&](char32_t unit) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  };
  DecodeEach(text, true, [&](char32_t c) {
    if (c >= 0x10000) {
      c -= 0x10000;
      put(0xD800 + (c >> 10));
      put(0xDC00 + (c & 0x3FF));
    } else {
      put(c);
    }
  });
  return bytes;
}

std::string Cp932ToUtf8(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  TUtf16String wide;
  if (Cp932RunToUtf16(bytes, wide)) return Utf16ToUtf8(wide);
  std::string text;
  text.reserve(bytes.size() * 3 / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (!IsCp932LeadByte(bytes[i])) {
      AppendUtf8(text, Cp932SingleByte(b));
      continue;
    }
    if (i + 1 == bytes.size()) {
      AppendUtf8(text, kReplacementChar);
      break;
    }
    const auto trail = static_cast<unsigned char>(bytes[i + 1]);
    const char16_t c = Cp932PairToUnicode(b, trail);
    // Zero means that the table has no character for the pair. The extra step of i passes the
    // second byte; the loop itself passes the first.
    if (c != 0) {
      AppendUtf8(text, c);
      ++i;
    } else if (trail >= 0x40 && trail <= 0xFC && trail != 0x7F) {
      // A pair by its form that the table leaves empty: one character.
      AppendUtf8(text, kReplacementChar);
      ++i;
    } else {
      // The lead byte stands alone; the next byte is read for itself.
      AppendUtf8(text, kReplacementChar);
    }
  }
  return text;
}

TCp932Result Utf8ToCp932(std::string_view text) {
  TCp932Result result;
  if (IsAscii(text)) {
    result.Bytes = text;
    return result;
  }
  const TUtf16String wide = Utf8ToUtf16(text);
  // The validity test has to stand here because the wide text already holds U+FFFD for bad bytes
  // and no longer shows where they were. The slower walk below finds the offset to report.
  if (IsValidUtf8(text) && Utf16RunToCp932(wide, result.Bytes)) return result;
  result.Bytes.clear();
  result.Bytes.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    const TDecoded decoded = DecodeAt(text, pos, true);
    const char32_t c = decoded.Length == 0 ? kReplacementChar : decoded.Char;
    pos += decoded.Length == 0 ? 1 : decoded.Length;
    // A broken byte is refused without a lookup, and is named as U+FFFD at its own offset.
    const std::uint16_t code = decoded.Length == 0 ? kNoCp932 : Cp932Of(c);
    if (code == kNoCp932) {
      result.Bytes.clear();
      result.Refused = TRefusedChar{c, at};
      return result;
    }
    // A pair is written lead byte first: U+3042 has code $82A0 and gives $82, then $A0.
    if (code >= 0x100) result.Bytes += static_cast<char>(code >> 8);
    result.Bytes += static_cast<char>(code & 0xFF);
  }
  return result;
}

// Does not check that the code page holds the character: whatever has no single-byte place counts
// as 2.
std::size_t Cp932Width(char32_t c) {
  return SingleByteOf(c) ? 1 : 2;
}
