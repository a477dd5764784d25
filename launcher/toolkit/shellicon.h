// The icon the shell shows for a file: its own icon for a program, its
// type's for a document.
#pragma once

#include "toolkit/handles.h"
#include "base/path.h"

// The shell's icon for the target, at the size of the system's large icons.
// A target that does not exist gets its type's icon, by its extension. Null
// when the shell gives none.
TIconHandle ShellIcon(const TPath& target);
// The same icon at size x size pixels: the image of that size from where the
// shell takes it. Null when the shell says only which icon, not where from.
TIconHandle ShellIconSized(const TPath& target, int size);
