// The real platform calls behind the launcher's seams: the question box and
// the shell's "open" verb. Texts are code page 932 bytes, converted
// explicitly, so they reach the system unchanged under any locale.
#pragma once

#include "base/path.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

// A Yes/No box owned by `owner` (disabled while it is shown); true for Yes.
bool AskYesNo(HWND owner, std::string_view question, std::string_view caption);

// The shell's "open" on a command with its parameters (an empty text, never
// null), no owner window and no working folder; the result is not examined.
void ShellOpen(const std::string& command, const std::string& parameters, std::int32_t show);

// The shell's "open" on a document path, without parameters.
void ShellOpenDocument(const TPath& document, std::int32_t show);
