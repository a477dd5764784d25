// The real platform calls behind the launcher's seams: the shell's verbs and
// the machine's architecture. Texts are UTF-8, handed to
// the system's wide calls, so they reach it unchanged under any locale.
#pragma once

#include "core/launch.h"
#include "base/path.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

// The shell's verb on a target with its parameters (an empty text, never
// null), no owner window and the request's working folder, if any. Without
// quietNoProgram the result is not examined; with it, a target that no program
// opens gives NoProgram without the shell's message, and any other failure is
// reported by the shell as it would be without.
TShellResult ShellOpen(const TShellRequest& request, bool quietNoProgram);

// The shell's "open" on a document path, without parameters.
void ShellOpenDocument(const TPath& document, std::int32_t show);

// The architecture of the machine, whatever the launcher's own.
TMachine NativeMachine();
