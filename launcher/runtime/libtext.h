// The library's position messages ("basic_string::at: __n (which is 5) >=
// this->size() (which is 3)") come as a format and its values.
#pragma once

#include <cstdarg>
#include <string>

// Formats what the library formats: %s, %zu and %%. Any other sequence is
// kept as written, so a message is never lost to a format it did not expect.
std::string FormatLibraryText(const char* format, va_list values);
