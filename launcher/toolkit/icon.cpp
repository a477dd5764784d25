#include "toolkit/errors.h"
#include "toolkit/graphics.h"
#include "toolkit/picturefile.h"
#include "toolkit/shellicon.h"
#include "toolkit/text.h"

#include <utility>
#include <vector>

namespace {

// An icon of a decoded picture, its alpha kept.
TIconHandle MakeIcon(const TDecodedPicture& picture) {
  // The mask is all zero: the colour bitmap's alpha says what shows.
  const std::vector<BYTE> maskBits(static_cast<std::size_t>((picture.width + 15) / 16 * 2) *
                                       static_cast<std::size_t>(picture.height),
                                   0);
  const TBitmapHandle mask(CreateBitmap(picture.width, picture.height, 1, 1, maskBits.data()));
  if (!mask) return nullptr;
  ICONINFO info{TRUE, 0, 0, mask.get(), picture.bitmap.get()};
  return TIconHandle(CreateIconIndirect(&info));
}

} // namespace

TIcon::TIcon(const TIcon& other) {
  Assign(other);
}

TIcon& TIcon::operator=(const TIcon& other) {
  Assign(other);
  return *this;
}

void TIcon::Take(HICON icon, TSource source) {
  handle_.reset(icon, FreeIcon);
  source_ = std::make_shared<const TSource>(std::move(source));
  if (OnChange) OnChange();
}

void TIcon::Assign(const TIcon& other) {
  if (&other == this) return;
  // Shared, not copied: an icon is never changed in place, so the source can
  // still be reloaded or freed on its own, and under Wine a copy costs
  // milliseconds.
  handle_ = other.handle_;
  source_ = other.source_;
  if (OnChange) OnChange();
}

void TIcon::LoadFromFile(const TPath& path) {
  const auto icon = static_cast<HICON>(
      LoadImageW(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
  if (icon) {
    TSource source;
    source.file = path;
    Take(icon, std::move(source));
    return;
  }
  // An icon file is the system's own to load; only another kind of file goes
  // to the imaging component.
  const DWORD error = GetLastError();
  if (PictureFileKind(path) != TFileKind::Other) {
    SetLastError(error);
    ThrowLastError(QuotedPath(path) + " はｱｲｺﾝとして読み込めません");
  }
  TIconHandle made = MakeIcon(DecodePictureFile(path, false));
  if (!made) ThrowLastError(QuotedPath(path) + " はｱｲｺﾝとして読み込めません");
  TSource source;
  source.file = path;
  source.decoded = true;
  Take(made.release(), std::move(source));
}

void TIcon::LoadFromShell(const TPath& target) {
  TIconHandle icon = ShellIcon(target);
  if (!icon) ThrowLastError(QuotedPath(target) + " のｱｲｺﾝがありません");
  TSource source;
  source.file = target;
  source.shell = true;
  Take(icon.release(), std::move(source));
}

bool TIcon::LoadFromResource(HINSTANCE module, const wchar_t* name) {
  const auto icon = static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  if (!icon) return false;
  TSource source;
  source.module = module;
  if (IS_INTRESOURCE(name))
    source.resourceId = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
  else
    source.resourceName = name;
  Take(icon, std::move(source));
  return true;
}

TIconHandle TIcon::Sized(int width, int height) const {
  if (!handle_ || !source_) return nullptr;
  const TSource& source = *source_;
  if (source.shell) return ShellIconSized(source.file, width);
  if (source.decoded) {
    try {
      return MakeIcon(DecodePictureFile(source.file, false, width, height));
    } catch (const std::exception&) {
      return nullptr;
    }
  }
  if (!source.file.empty())
    return TIconHandle(static_cast<HICON>(
        LoadImageW(nullptr, source.file.c_str(), IMAGE_ICON, width, height, LR_LOADFROMFILE)));
  if (!source.module) return nullptr;
  const wchar_t* const name = source.resourceName.empty() ? MAKEINTRESOURCEW(source.resourceId)
                                                          : source.resourceName.c_str();
  // The resource's image of that size where it has one, else its nearest
  // one scaled.
  return TIconHandle(
      static_cast<HICON>(LoadImageW(source.module, name, IMAGE_ICON, width, height, 0)));
}

void TIcon::Clear() noexcept {
  handle_.reset();
  source_.reset();
  if (OnChange) OnChange();
}
