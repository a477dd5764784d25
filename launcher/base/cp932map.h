// Windows' table for code page 932, character by character: the part of the
// conversion that each platform gives. On Windows it is the system's own
// table (cp932map_win32.cpp); elsewhere a copy of it generated at build time
// (cp932map_table.cpp). textcodec.cpp builds every conversion on these.
#pragma once

#include "base/utf16.h"

#include <cstdint>
#include <string>
#include <string_view>

// No place in the table.
inline constexpr std::uint16_t kNoCp932 = 0xFFFF;

// The character of a double-byte pair, or 0 when the table has none for it.
char16_t Cp932PairToUnicode(unsigned char lead, unsigned char trail);
// The pair (lead byte times 256 plus the second byte) that Windows writes for
// a character with no single-byte place, or kNoCp932.
std::uint16_t UnicodeToCp932Pair(char16_t c);

// Fast paths for whole texts, where the platform has them: true when the text
// converted whole without any character outside the table (out then holds
// it), false to go character by character.
bool Cp932RunToUtf16(std::string_view bytes, TUtf16String& out);
bool Utf16RunToCp932(TUtf16View text, std::string& out);
