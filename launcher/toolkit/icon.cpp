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
  handle_.reset(icon);
  if (OnChange) OnChange();
}

void TIcon::Assign(const TIcon& other) {
  if (&other == this) return;
  if (other.Empty()) {
    Clear();
    return;
  }
  // A copy of its own, so the source can be reloaded or freed independently.
  const HICON copy = CopyIcon(other.Handle());
  if (!copy) ThrowLastError("CopyIcon");
  Take(copy);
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
