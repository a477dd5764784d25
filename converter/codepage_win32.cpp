#include "codepage.h"

#include <windows.h>

namespace glyforge {
namespace {

// Code page 932 explicitly, never the system's own: the texts read the same
// on a Windows of any language.
constexpr UINT kCp932 = 932;

bool IsHighSurrogate(wchar_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// The code page 932 bytes of one character (one or two UTF-16 units), or
// nothing when the code page cannot hold it. No best fit: Windows would make
// "¥" a "\" and "․" a ".". The round trip says the same for any other
// one-way entry of the table.
std::string_view HeldBytes(std::wstring_view character, char (&bytes)[4]) {
  const int n = static_cast<int>(character.size());
  BOOL usedDefault = FALSE;
  const int length = WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, character.data(), n, bytes,
                                         sizeof bytes, nullptr, &usedDefault);
  if (length <= 0 || usedDefault) return {};
  wchar_t back[2];
  if (MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, bytes, length, back, 2) != n ||
      std::wstring_view(back, static_cast<std::size_t>(n)) != character)
    return {};
  return {bytes, static_cast<std::size_t>(length)};
}

} // namespace

std::wstring WideFromCp932(std::string_view cp932) {
  if (cp932.empty()) return {};
  const int n =
      MultiByteToWideChar(kCp932, 0, cp932.data(), static_cast<int>(cp932.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(kCp932, 0, cp932.data(), static_cast<int>(cp932.size()), wide.data(), n);
  return wide;
}

TCp932Name Cp932Name(std::wstring_view wide) {
  TCp932Name name;
  for (std::size_t i = 0; i < wide.size();) {
    // A surrogate pair is one character; a lone surrogate, which a Windows
    // name may hold, is one too, and no code page holds it.
    const std::size_t units =
        IsHighSurrogate(wide[i]) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1]) ? 2 : 1;
    const std::wstring_view character = wide.substr(i, units);
    i += units;
    char buffer[4];
    if (const std::string_view held = HeldBytes(character, buffer); !held.empty()) {
      name.text += held;
      name.bytes += held.size();
      continue;
    }
    const char32_t c = units == 2
                           ? 0x10000 + ((character[0] - 0xD800) << 10) + (character[1] - 0xDC00)
                           : character[0];
    AppendCharacterEscape(name.text, c);
    name.bytes += 2;
  }
  return name;
}

} // namespace glyforge
