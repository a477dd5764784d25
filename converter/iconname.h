// The icon file's name: the bitmap's name with its extension replaced.
#pragma once

#include "console.h"

#include <filesystem>
#include <string>

namespace glyforge {

// Forms the icon name from the bitmap name (code page 932 bytes); on failure
// prints why and returns false.
bool MakeIconName(const std::string& argument, std::string& iconName, TConsole& console);

// The same replacement on the path that opens the file. Only for a name that
// MakeIconName accepted: its last "." is the one that begins ".BMP".
std::filesystem::path IconPath(const std::filesystem::path& bitmap);

} // namespace glyforge
