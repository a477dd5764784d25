// The browse buttons of the window design and button settings dialogs.
#pragma once

#include "base/path.h"
#include "base/fileencoding.h"
#include "toolkit/dialogs.h"

#include <windows.h>

#include <optional>
#include <string>

// Runs the open dialog over `owner`, the dialog form whose button browses.
// For a file chosen, gives the text to store (relative to the program folder
// when the file lies inside it) and starts the dialog's next browse in the
// file's folder; nothing when the author cancels, or when the menu file's
// encoding cannot hold the name, which a message then says (`field` names the
// field the name was for).
std::optional<std::string> BrowseForFile(TOpenDialog& dialog, HWND owner,
                                         const TPath& programFolder, TTextEncoding encoding,
                                         std::string_view field);

// Shows the refusal of a text that the menu file's encoding cannot hold
// (UnstorableMessage) over `owner`; false when the text can be stored.
bool RefuseUnstorable(HWND owner, std::string_view field, std::string_view text,
                      TTextEncoding encoding);
