// The toolkit's texts at the Win32 calls: the program's UTF-8 as UTF-16 and
// back, through the base's one conversion.
#pragma once

#include "base/path.h"
#include "base/textcodec.h"

#include <string>
#include <string_view>

inline std::wstring Widen(std::string_view text) {
  return Utf8ToUtf16(text);
}
inline std::string Narrow(std::wstring_view text) {
  return Utf16ToUtf8(text);
}

// The path between single quotes, as error messages name a file.
std::string QuotedPath(const TPath& path);

// The system's message for an error code, without its trailing line break;
// empty when the system has none.
std::string SystemErrorText(unsigned long code);
