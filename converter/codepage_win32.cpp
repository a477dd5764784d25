#include "codepage.h"

#include <windows.h>

namespace glyforge {

// Code page 932 explicitly, never the system's own: the texts read the same
// on a Windows of any language.
constexpr UINT kCp932 = 932;

std::wstring WideFromCp932(std::string_view cp932) {
  if (cp932.empty()) return {};
  const int n =
      MultiByteToWideChar(kCp932, 0, cp932.data(), static_cast<int>(cp932.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(kCp932, 0, cp932.data(), static_cast<int>(cp932.size()), wide.data(), n);
  return wide;
}

std::string Cp932FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  // No best fit: a character outside the code page must not turn into "." or "\".
  const int n = WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(),
                                    static_cast<int>(wide.size()), nullptr, 0, "?", nullptr);
  std::string text(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                      text.data(), n, "?", nullptr);
  return text;
}

} // namespace glyforge
