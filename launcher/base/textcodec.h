// The programs' one text conversion. Texts are UTF-8 inside; UTF-16 is what
// the screen and the system take; code page 932 is Shift-JIS by Windows'
// table. No conversion ever puts a stand-in for a character an encoding
// cannot hold: such a character is refused and named. How a menu file's
// bytes tell their encoding is fileencoding's.
#pragma once

#include "base/bytetext.h"
#include "base/utf16.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The replacement character that stands for bytes that are no character of
// their encoding. It is shown, never stored in their place: a value that still
// reads as what was loaded keeps the bytes it was loaded from.
inline constexpr char32_t kReplacementChar = 0xFFFD;

// ---- UTF-8 and UTF-16

// Half of a UTF-16 pair: no character by itself, and no part of standard UTF-8.
constexpr bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// UTF-16 of a UTF-8 text. Bytes that are no UTF-8 become U+FFFD; a surrogate
// in its three-byte form (as Utf16ToUtf8 writes an unpaired one) becomes that
// code unit again.
TUtf16String Utf8ToUtf16(std::string_view text);
// UTF-8 of UTF-16, losing nothing: an unpaired surrogate is kept in its
// three-byte form, so that Utf8ToUtf16 gives the same units back.
std::string Utf16ToUtf8(TUtf16View text);

// Whether the bytes are UTF-8 by the standard's rules: no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);
// The text with every byte that is no part of a standard UTF-8 character
// replaced by U+FFFD; surrogate forms are replaced as well.
std::string ValidUtf8(std::string_view bytes);

// The next character of a UTF-8 text from pos, which moves past it: a code
// point, an unpaired surrogate in its three-byte form, or U+FFFD for one byte
// that starts no character.
char32_t NextChar(std::string_view text, std::size_t& pos);
void AppendUtf8(std::string& text, char32_t c);

// UTF-16 LE bytes (no byte-order mark, an even number) as UTF-8 and back,
// losing nothing: unpaired surrogates keep their three-byte form, NUL units
// become NUL bytes.
std::string Utf16LeToUtf8(std::string_view bytes);
std::string Utf8ToUtf16Le(std::string_view text);

// ---- Code page 932

// UTF-8 of Shift-JIS bytes by Windows' table for code page 932: the
// characters Windows shows for them. Never fails: a byte pair that the table
// does not hold, or a lead byte without its second byte, is U+FFFD.
std::string Cp932ToUtf8(std::string_view bytes);

// A character that an encoding cannot hold, and where it stands in the text.
struct TRefusedChar {
  char32_t Char = 0;
  std::size_t Offset = 0; // of its first byte in the UTF-8 text
};

// Shift-JIS bytes of a UTF-8 text by Windows' table, only where every
// character has its own place in it: never a look-alike ("?" for "é", "\"
// for "¥"). Otherwise the first character that has none.
struct TCp932Result {
  std::string Bytes;
  std::optional<TRefusedChar> Refused;
};
TCp932Result Utf8ToCp932(std::string_view text);

// The bytes a character takes in Shift-JIS, for one that it holds.
std::size_t Cp932Width(char32_t c);
