// Owning wrappers for the system handles the toolkit creates: each is freed
// exactly once, by the object that made it.
#pragma once

#include <windows.h>
#include <memory>
#include <type_traits>

template <class Handle, auto Free> struct THandleFree {
  void operator()(Handle handle) const noexcept { Free(handle); }
};

template <class Handle, auto Free>
using TUniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, THandleFree<Handle, Free>>;

inline void FreeGdiObject(HGDIOBJ object) noexcept {
  DeleteObject(object);
}
inline void FreeIcon(HICON icon) noexcept {
  DestroyIcon(icon);
}
inline void FreeMenu(HMENU menu) noexcept {
  DestroyMenu(menu);
}
inline void FreeWindow(HWND window) noexcept {
  DestroyWindow(window);
}
inline void FreeDc(HDC dc) noexcept {
  DeleteDC(dc);
}

using TFontHandle = TUniqueHandle<HFONT, FreeGdiObject>;
using TBitmapHandle = TUniqueHandle<HBITMAP, FreeGdiObject>;
using TBrushHandle = TUniqueHandle<HBRUSH, FreeGdiObject>;
using TIconHandle = TUniqueHandle<HICON, FreeIcon>;
using TMenuHandle = TUniqueHandle<HMENU, FreeMenu>;
using TWindowHandle = TUniqueHandle<HWND, FreeWindow>;
using TMemoryDcHandle = TUniqueHandle<HDC, FreeDc>;
