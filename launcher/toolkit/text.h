// The one boundary between the program's texts (code page 932 bytes) and the
// screen's UTF-16. Every conversion in the toolkit goes through here, always
// with code page 932 named explicitly, so the locale of the machine never
// changes what a Japanese text shows.
#pragma once

#include "core/path.h"

#include <string>
#include <string_view>

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// Paths built from texts (a field's contents, a stored menu entry) and back.
TPath PathFromText(std::string_view text);
std::string TextFromPath(const TPath& path);
// The path between single quotes, as error messages name a file.
std::string QuotedPath(const TPath& path);

// The system's message for an error code, without its trailing line break;
// empty when the system has none.
std::string SystemErrorText(unsigned long code);
