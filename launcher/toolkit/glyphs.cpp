/*
 * Draws small check and cross pictures with a two-pixel pen into a bitmap that the caller then
 * owns.
 */
#include "toolkit/glyphs.h"

namespace {

constexpr int kSize = 16;

TBitmapHandle DrawGlyph(COLORREF ink, const POINT* points, int count, bool separateStrokes) {
  const HDC screen = GetDC(nullptr);
  // Made from the screen's context, because a new memory context holds a monochrome bitmap and
  // would give one without colour.
  TBitmapHandle bitmap(CreateCompatibleBitmap(screen, kSize, kSize));
  TMemoryDcHandle dc(CreateCompatibleDC(screen));
  ReleaseDC(nullptr, screen);
  if (!bitmap || !dc) return {};
  const HGDIOBJ oldBitmap = SelectObject(dc.get(), bitmap.get());
  const RECT all{0, 0, kSize, kSize};
  FillRect(dc.get(), &all, GetSysColorBrush(COLOR_BTNFACE));
  const TUniqueHandle<HPEN, FreeGdiObject> pen(CreatePen(PS_SOLID, 2, ink));
  const HGDIOBJ oldPen = SelectObject(dc.get(), pen.get());
  if (separateStrokes) {
    // Each pair of points is its own line: four points give 0-1 and 2-3.
    for (int i = 0; i + 1 < count; i += 2)
      Polyline(dc.get(), points + i, 2);
  } else {
    Polyline(dc.get(), points, count);
  }
  // Both old objects go back first, so the pen can be deleted and the bitmap selected elsewhere.
  SelectObject(dc.get(), oldPen);
  SelectObject(dc.get(), oldBitmap);
  return bitmap;
}

} // namespace

TBitmapHandle MakeCheckGlyph() {
  static constexpr POINT stroke[] = {{3, 8}, {6, 11}, {13, 4}};
  return DrawGlyph(RGB(0, 128, 0), stroke, 3, false);
}

TBitmapHandle MakeCrossGlyph() {
  static constexpr POINT strokes[] = {{4, 4}, {12, 12}, {12, 4}, {4, 12}};
  return DrawGlyph(RGB(192, 0, 0), strokes, 4, true);
}
