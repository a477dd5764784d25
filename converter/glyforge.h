// The converter's main routine: banner, argument check, the two files, every
// message, the exit status.
#pragma once

#include "console.h"

#include <span>

namespace glyforge {

// Converts the bitmap the one argument names; returns the exit status: 0 when
// the icon was written, 1 on every other path.
int RunGlyforge(std::span<const TArgument> arguments, TConsole& console);

} // namespace glyforge
