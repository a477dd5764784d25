/*
 * Converts between code page 932 bytes and UTF-16, and puts path texts and system error messages
 * on top of that. Both directions call the API twice, first for the length and then to fill a
 * string of exactly that size.
 */
#include "toolkit/text.h"

#include <windows.h>

namespace {

// Code page 932 by number: the locale's code page may be anything.
constexpr UINT kCodePage = 932;

} // namespace

std::wstring Widen(std::string_view text) {
  // The API treats a zero length as an error, so empty text returns before the calls.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(kCodePage, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(kCodePage, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Narrow(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(kCodePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(kCodePage, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

std::string TextFromPath(const TPath& path) {
  return Narrow(path.native());
}

std::string QuotedPath(const TPath& path) {
  std::string quoted(1, '\'');
  quoted += TextFromPath(path);
  quoted += '\'';
  return quoted;
}

std::string SystemErrorText(unsigned long code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (length == 0 || !buffer) return {};
  // The view points into the buffer FormatMessageW allocated, so trimming costs no copy; Narrow
  // must make its own string before LocalFree.
  std::wstring_view text(buffer, length);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
    text.remove_suffix(1);
  std::string result = Narrow(text);
  LocalFree(buffer);
  return result;
}
