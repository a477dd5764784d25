#include "toolkit/graphics.h"

#include "toolkit/dpi.h"

namespace {

// Restores the device context's clip region when drawing ends.
class TSavedDc {
public:
  explicit TSavedDc(HDC dc) noexcept : dc_(dc), saved_(SaveDC(dc)) {}
  TSavedDc(const TSavedDc&) = delete;
  TSavedDc& operator=(const TSavedDc&) = delete;
  // This also brings back the colours, stretch mode and brush origin set inside the scope.
  ~TSavedDc() { RestoreDC(dc_, saved_); }

private:
  HDC dc_;
  int saved_;
};

} // namespace

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) const {
  if (bitmap.Empty()) return;
  const RECT place = ScaleBounds(x, y, bitmap.Width(), bitmap.Height(), dpi_);
  const int width = place.right - place.left, height = place.bottom - place.top;
  // A translucent picture is scaled smoothly before it is blended, as the
  // halftone stretch of an opaque one is; made before the picture is
  // selected into a device context, where its bits may not be read.
  const HBITMAP scaled =
      bitmap.Translucent() && dpi_ != kDesignDpi ? bitmap.ScaledHandle(width, height) : nullptr;
  TMemoryDcHandle source(CreateCompatibleDC(dc_));
  if (!source) return;
  const HGDIOBJ old = SelectObject(source.get(), scaled ? scaled : bitmap.Handle());
  {
    TSavedDc saved(dc_);
    IntersectClipRect(dc_, clip_.left, clip_.top, clip_.right, clip_.bottom);
    if (bitmap.Translucent()) {
      // Each pixel over what lies beneath, by its alpha.
      const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
      GdiAlphaBlend(dc_, place.left, place.top, width, height, source.get(), 0, 0,
                    scaled ? width : bitmap.Width(), scaled ? height : bitmap.Height(), blend);
    } else if (dpi_ == kDesignDpi) {
      BitBlt(dc_, x, y, bitmap.Width(), bitmap.Height(), source.get(), 0, 0, SRCCOPY);
    } else {
      // Halftone averages the source pixels; it needs the brush origin set.
      SetStretchBltMode(dc_, HALFTONE);
      SetBrushOrgEx(dc_, 0, 0, nullptr);
      StretchBlt(dc_, place.left, place.top, width, height, source.get(), 0, 0, bitmap.Width(),
                 bitmap.Height(), SRCCOPY);
    }
  }
  SelectObject(source.get(), old);
}

void TCanvas::DrawTransparent(int x, int y, const TBitmap& bitmap) const {
  if (bitmap.Empty()) return;
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  TMemoryDcHandle source(CreateCompatibleDC(dc_));
  TMemoryDcHandle maskDc(CreateCompatibleDC(dc_));
  const TBitmapHandle mask(CreateBitmap(width, height, 1, 1, nullptr));
  if (!source || !maskDc || !mask) return;
  const HGDIOBJ oldSource = SelectObject(source.get(), bitmap.Handle());
  const HGDIOBJ oldMask = SelectObject(maskDc.get(), mask.get());
  // The mask: white where the picture has its transparent colour.
  SetBkColor(source.get(), GetPixel(source.get(), 0, height - 1));
  BitBlt(maskDc.get(), 0, 0, width, height, source.get(), 0, 0, SRCCOPY);
  {
    TSavedDc saved(dc_);
    IntersectClipRect(dc_, clip_.left, clip_.top, clip_.right, clip_.bottom);
    // A one-bit mask is blitted with its 1 bits in the background colour and its 0 bits in the
    // text colour, so SRCAND needs white and black here.
    SetBkColor(dc_, RGB(255, 255, 255));
    SetTextColor(dc_, RGB(0, 0, 0));
    // XOR the picture, AND the mask, XOR the picture again. Where the mask is white the two XORs
    // cancel and the destination returns; where it is black the AND gives 0 and the last XOR
    // leaves the picture's pixel.
    BitBlt(dc_, x, y, width, height, source.get(), 0, 0, SRCINVERT);
    BitBlt(dc_, x, y, width, height, maskDc.get(), 0, 0, SRCAND);
    BitBlt(dc_, x, y, width, height, source.get(), 0, 0, SRCINVERT);
  }
  SelectObject(maskDc.get(), oldMask);
  SelectObject(source.get(), oldSource);
}
