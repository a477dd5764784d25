/*
 * Turns a TColor into a COLORREF, looking up system colours by their low byte.
 */
#include "toolkit/graphics.h"

COLORREF ColorToRGB(TColor color) noexcept {
  if ((color & 0xFF000000u) == clSystemColor) return GetSysColor(static_cast<int>(color & 0xFFu));
  return color & 0x00FFFFFFu;
}
