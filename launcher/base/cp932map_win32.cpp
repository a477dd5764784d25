// Code page 932 by the system's own table, named by number: the locale's code
// page may be anything. No best fit: a character without a place of its own
// is reported, never replaced.
#include "base/cp932map.h"

#include <windows.h>

namespace {

constexpr UINT kCodePage = 932;

} // namespace

char16_t Cp932PairToUnicode(unsigned char lead, unsigned char trail) {
  const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  wchar_t c[2] = {};
  // The buffer has room for two units so that two single-byte characters are told from one pair:
  // $41 $42 converts to "AB", gives 2 and returns 0, as invalid bytes do.
  if (MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, pair, 2, c, 2) != 1) return 0;
  return static_cast<char16_t>(c[0]);
}

std::uint16_t UnicodeToCp932Pair(char16_t c) {
  const wchar_t wide = static_cast<wchar_t>(c);
  char bytes[2] = {};
  BOOL usedDefault = FALSE;
  const int length = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes, 2,
                                         nullptr, &usedDefault);
  // A character that takes one byte is no pair either: "A" gives length 1 and so kNoCp932.
  if (length != 2 || usedDefault) return kNoCp932;
  // Without the unsigned casts a byte from $80 up would extend its sign over the other bits; $82
  // and $A0 give $82A0.
  return static_cast<std::uint16_t>((static_cast<unsigned char>(bytes[0]) << 8) |
                                    static_cast<unsigned char>(bytes[1]));
}

bool Cp932RunToUtf16(std::string_view bytes, TUtf16String& out) {
  if (bytes.size() > 0x7FFFFFFF) return false;
  const int size = static_cast<int>(bytes.size());
  const int length =
      MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  // An empty text also gives 0 here and takes the slow way; out is still untouched.
  if (length <= 0) return false;
  out.assign(static_cast<std::size_t>(length), L'\0');
  return MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, out.data(),
                             length) == length;
}

bool Utf16RunToCp932(TUtf16View text, std::string& out) {
  // A unit takes at most two bytes, so this bound keeps the byte count, at most 0x7FFFFFFE, within
  // an int.
  if (text.size() > 0x3FFFFFFF) return false;
  const int size = static_cast<int>(text.size());
  BOOL usedDefault = FALSE;
  const int length = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, text.data(), size,
                                         nullptr, 0, nullptr, &usedDefault);
  if (length <= 0 || usedDefault) return false;
  out.assign(static_cast<std::size_t>(length), '\0');
  return WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, text.data(), size, out.data(), length,
                             nullptr, &usedDefault) == length &&
         !usedDefault;
}
