// The browse buttons of the window design and button settings dialogs.
#pragma once

#include "toolkit/dialogs.h"
#include "base/path.h"

#include <optional>
#include <string>

// Runs the open dialog. For a file chosen, gives the text to store (relative
// to the program folder when the file lies inside it) and starts the dialog's
// next browse in the file's folder; nothing when the author cancels.
std::optional<std::string> BrowseForFile(TOpenDialog& dialog, const TPath& programFolder);
