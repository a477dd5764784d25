// Pictures that a program keeps as data: a whole bitmap file's bytes.
#pragma once

#include "toolkit/graphics.h"

#include <span>

// Replaces the picture with the bitmap in `file` (the bytes of a Windows
// bitmap file). Throws EToolkitError for bytes that are no such file; the
// picture is then left as it was.
void LoadBitmapFromBytes(TBitmap& bitmap, std::span<const unsigned char> file);
