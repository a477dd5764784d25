#include "toolkit/errors.h"
#include "toolkit/graphics.h"
#include "toolkit/text.h"

TIcon::TIcon(const TIcon& other) {
  Assign(other);
}

TIcon& TIcon::operator=(const TIcon& other) {
  Assign(other);
  return *this;
}

void TIcon::Take(HICON icon) {
  handle_.reset(icon, FreeIcon);
  if (OnChange) OnChange();
}

void TIcon::Assign(const TIcon& other) {
  if (&other == this) return;
  // Shared, not copied: an icon is never changed in place, so the source can
  // still be reloaded or freed on its own, and under Wine a copy costs
  // milliseconds.
  handle_ = other.handle_;
  if (OnChange) OnChange();
}

void TIcon::LoadFromFile(const TPath& path) {
  const auto icon = static_cast<HICON>(
      LoadImageW(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE));
  if (!icon) ThrowLastError(QuotedPath(path) + " はｱｲｺﾝとして読み込めません");
  Take(icon);
}

bool TIcon::LoadFromResource(HINSTANCE module, const wchar_t* name) {
  const auto icon = static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  if (!icon) return false;
  Take(icon);
  return true;
}

void TIcon::Clear() noexcept {
  handle_.reset();
  if (OnChange) OnChange();
}
