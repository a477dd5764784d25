#include "toolkit/text.h"

#include <windows.h>

std::string QuotedPath(const TPath& path) {
  std::string quoted(1, '\'');
  quoted += PathToText(path);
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
