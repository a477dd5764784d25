#include "toolkit/bitmapscale.h"
#include "toolkit/errors.h"
#include "toolkit/graphics.h"
#include "toolkit/picturefile.h"
#include "toolkit/text.h"

TBitmap::TBitmap(const TBitmap& other) {
  Assign(other);
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
  Assign(other);
  return *this;
}

void TBitmap::Take(HBITMAP bitmap, bool translucent) {
  translucent_ = translucent;
  scaled_.reset();
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  handle_.reset(bitmap);
  width_ = info.bmWidth;
  height_ = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  if (OnChange) OnChange();
}

void TBitmap::Assign(const TBitmap& other) {
  if (&other == this) return;
  if (other.Empty()) {
    Clear();
    return;
  }
  const auto copy =
      static_cast<HBITMAP>(CopyImage(other.Handle(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!copy) ThrowLastError("CopyImage");
  Take(copy, other.Translucent());
}

void TBitmap::LoadFromFile(const TPath& path) {
  const auto bitmap = static_cast<HBITMAP>(
      LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (bitmap) {
    Take(bitmap, false);
    return;
  }
  // A Windows bitmap is the system's own to load, and one it refuses stays
  // refused; only another kind of file goes to the imaging component.
  const DWORD error = GetLastError();
  if (PictureFileKind(path) != TFileKind::Other) {
    SetLastError(error);
    ThrowLastError(QuotedPath(path) + " はﾋﾞｯﾄﾏｯﾌﾟとして読み込めません");
  }
  TDecodedPicture picture = DecodePictureFile(path, true);
  Take(picture.bitmap.release(), picture.translucent);
}

void TBitmap::SetHandle(TBitmapHandle bitmap) {
  if (bitmap)
    Take(bitmap.release(), false);
  else
    Clear();
}

void TBitmap::Clear() noexcept {
  handle_.reset();
  scaled_.reset();
  translucent_ = false;
  width_ = 0;
  height_ = 0;
  if (OnChange) OnChange();
}

HBITMAP TBitmap::ScaledHandle(int width, int height) const {
  // A copy of at most 16 million pixels (64 MiB); a larger picture is
  // stretched as it is drawn.
  constexpr long long kLargestCopy = 16LL * 1024 * 1024;
  if (!translucent_ || !handle_ || static_cast<long long>(width) * height > kLargestCopy)
    return nullptr;
  if (!scaled_ || scaledWidth_ != width || scaledHeight_ != height) {
    scaled_ = ScalePremultiplied(handle_.get(), width, height);
    scaledWidth_ = width;
    scaledHeight_ = height;
  }
  return scaled_.get();
}
