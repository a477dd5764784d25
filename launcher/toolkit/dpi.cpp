/*
 * Converts between design and screen pixels and asks the system for DPI-dependent figures. Each
 * query tries the newer user32 call first and falls back to an older one when the call is absent
 * or returns 0.
 */
#include "toolkit/dpi.h"

namespace {

// The per-monitor calls of Windows 10 are looked up when used, so that the
// program still starts on Windows 7.
template <class Function> Function User32Function(const char* name) noexcept {
  // GetModuleHandleW adds no reference, so there is nothing to free. The cast is unchecked:
  // Function must match the export's exact signature and calling convention.
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                : nullptr;
}

int ScreenLogPixels() noexcept {
  const HDC screen = GetDC(nullptr);
  if (!screen) return kDesignDpi;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kDesignDpi;
}

} // namespace

// At 144 DPI, 25 becomes 37.5 and rounds to 38; back, 38 gives 25.33 and so 25. MulDiv multiplies
// in 64 bits and returns -1 if the result does not fit.
int ScaleToDpi(int design, int dpi) noexcept {
  return dpi == kDesignDpi ? design : MulDiv(design, dpi, kDesignDpi);
}

int UnscaleFromDpi(int pixels, int dpi) noexcept {
  return dpi == kDesignDpi ? pixels : MulDiv(pixels, kDesignDpi, dpi);
}

// At 144 DPI, left 1 and width 1 give the edges 2 and 3. Scaling the width by itself would give 2
// and run into a neighbour starting at 3.
RECT ScaleBounds(int left, int top, int width, int height, int dpi) noexcept {
  return {ScaleToDpi(left, dpi), ScaleToDpi(top, dpi), ScaleToDpi(left + width, dpi),
          ScaleToDpi(top + height, dpi)};
}

RECT UnscaleRect(const RECT& pixels, int dpi) noexcept {
  return {UnscaleFromDpi(pixels.left, dpi), UnscaleFromDpi(pixels.top, dpi),
          UnscaleFromDpi(pixels.right, dpi), UnscaleFromDpi(pixels.bottom, dpi)};
}

int SystemDpi() noexcept {
  using TGetDpiForSystem = UINT(WINAPI*)();
  if (const auto get = User32Function<TGetDpiForSystem>("GetDpiForSystem"))
    if (const UINT dpi = get()) return static_cast<int>(dpi);
  return ScreenLogPixels();
}

int WindowDpi(HWND window) noexcept {
  using TGetDpiForWindow = UINT(WINAPI*)(HWND);
  // A null window, or one the call rejects with 0, gets the system's DPI.
  if (const auto get = User32Function<TGetDpiForWindow>("GetDpiForWindow"))
    if (const UINT dpi = window ? get(window) : 0) return static_cast<int>(dpi);
  return SystemDpi();
}

RECT FrameAround(const RECT& client, DWORD style, DWORD exStyle, int dpi) noexcept {
  RECT rect = client;
  using TAdjust = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  const auto adjust = User32Function<TAdjust>("AdjustWindowRectExForDpi");
  if (!adjust || !adjust(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
    // The system's frame is the one of its own DPI.
    rect = client;
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  }
  return rect;
}

int SystemMetricAt(int index, int dpi) noexcept {
  using TMetric = int(WINAPI*)(int, UINT);
  if (const auto metric = User32Function<TMetric>("GetSystemMetricsForDpi"))
    if (const int value = metric(index, static_cast<UINT>(dpi))) return value;
  // For example, a metric of 32 at a system DPI of 96 becomes 48 at 144.
  return MulDiv(GetSystemMetrics(index), dpi, SystemDpi());
}
