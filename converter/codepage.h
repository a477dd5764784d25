// Conversion between code page 932 and the platform's wide or UTF-8 texts.
// A character the target cannot hold becomes "?".
#pragma once

#include <string>
#include <string_view>

namespace glyforge {

#ifdef _WIN32
std::wstring WideFromCp932(std::string_view cp932);
std::string Cp932FromWide(std::wstring_view wide);
#else
std::string Utf8FromCp932(std::string_view cp932);
std::string Cp932FromUtf8(std::string_view utf8);
#endif

} // namespace glyforge
