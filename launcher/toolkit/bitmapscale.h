// A picture with alpha scaled smoothly, for drawing at a DPI above the
// design's: the system's alpha blend would stretch it pixel by pixel.
#pragma once

#include "toolkit/handles.h"

// A 32-bit top-down DIB section of width x height and its pixels' memory;
// null (and `bits` null) when the system cannot make it.
TBitmapHandle NewTopDownDib(int width, int height, void*& bits);

// A 32-bit top-down DIB section of `width` x `height` holding `source` (a
// 32-bit bitmap of colours multiplied by alpha) scaled bilinearly; null when
// the system cannot make it.
TBitmapHandle ScalePremultiplied(HBITMAP source, int width, int height);
