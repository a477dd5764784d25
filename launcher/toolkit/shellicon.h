// The icon the shell shows for a file: its own icon for a program, its
// type's for a document.
#pragma once

#include "toolkit/handles.h"
#include "base/path.h"

// The shell's icon for the target at size x size pixels: a program's or an
// icon file's own first icon, else the icon its type names, each the image of
// that size. A target that does not exist gets its type's icon, by its
// extension. Null when there is none.
TIconHandle ShellIconSized(const TPath& target, int size);
// The same at the size of the system's large icons, or else the icon the
// shell hands out for the target.
TIconHandle ShellIcon(const TPath& target);
