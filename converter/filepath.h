// A file's name as the platform's file calls take it: wide characters on
// Windows, bytes elsewhere. A plain string, not std::filesystem::path, which
// on Windows links the locale and stream machinery for its conversions.
#pragma once

#include <string>

namespace glyforge {

#ifdef _WIN32
using TPathChar = wchar_t;
#else
using TPathChar = char;
#endif
using TPath = std::basic_string<TPathChar>;

} // namespace glyforge
