// The icon file's name: the bitmap's name with its extension replaced.
#pragma once

#include "console.h"

#include "filepath.h"

#include <string>

namespace glyforge {

// Forms the icon name from the bitmap name (its code page 932 text, the
// escapes kept); on failure prints why and returns false.
bool MakeIconName(const TArgument& bitmap, std::string& iconName, TConsole& console);
// The same for a name that code page 932 holds whole.
bool MakeIconName(const std::string& cp932, std::string& iconName, TConsole& console);

// The same replacement on the path that opens the file. Only for a name that
// MakeIconName accepted: its last "." is the one that begins ".BMP".
TPath IconPath(const TPath& bitmap);

} // namespace glyforge
