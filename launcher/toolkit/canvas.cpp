#include "graphics.h"

namespace {

// Restores the device context's clip region when drawing ends.
class TSavedDc {
public:
  explicit TSavedDc(HDC dc) noexcept : dc_(dc), saved_(SaveDC(dc)) {}
  TSavedDc(const TSavedDc&) = delete;
  TSavedDc& operator=(const TSavedDc&) = delete;
  ~TSavedDc() { RestoreDC(dc_, saved_); }

private:
  HDC dc_;
  int saved_;
};

} // namespace

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) const {
  if (bitmap.Empty()) return;
  TMemoryDcHandle source(CreateCompatibleDC(dc_));
  if (!source) return;
  const HGDIOBJ old = SelectObject(source.get(), bitmap.Handle());
  {
    TSavedDc saved(dc_);
    IntersectClipRect(dc_, clip_.left, clip_.top, clip_.right, clip_.bottom);
    BitBlt(dc_, x, y, bitmap.Width(), bitmap.Height(), source.get(), 0, 0, SRCCOPY);
  }
  SelectObject(source.get(), old);
}

void TCanvas::Draw(int x, int y, const TIcon& icon) const {
  if (icon.Empty()) return;
  TSavedDc saved(dc_);
  IntersectClipRect(dc_, clip_.left, clip_.top, clip_.right, clip_.bottom);
  DrawIconEx(dc_, x, y, icon.Handle(), 0, 0, 0, nullptr, DI_NORMAL);
}

void TCanvas::FillRect(const RECT& rect, TColor color) const {
  const TBrushHandle brush(CreateSolidBrush(ColorToRGB(color)));
  TSavedDc saved(dc_);
  IntersectClipRect(dc_, clip_.left, clip_.top, clip_.right, clip_.bottom);
  ::FillRect(dc_, &rect, brush.get());
}
