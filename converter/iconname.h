// The icon file's name: the bitmap's name with its extension replaced.
#pragma once

#include "console.h"

#include "filepath.h"

#include <string>

namespace glyforge {

// Forms the icon name from the bitmap name (code page 932 bytes); on failure
// prints why and returns false.
bool MakeIconName(const std::string& argument, std::string& iconName, TConsole& console);

// The same replacement on the path that opens the file. Only for a name that
// MakeIconName accepted: its last "." is the one that begins ".BMP".
TPath IconPath(const TPath& bitmap);

} // namespace glyforge
