// Design pixels and screen pixels. Everything the forms, the menu file and
// the dialogs' fields hold is in design pixels, at 96 per inch; only on the
// way to the screen (a window's place and size, a font's height, the frame,
// a painted picture) are they scaled to the DPI of the form's monitor, and
// read back through the same rule.
//
// Edges are scaled, not sizes: the right edge of a control is
// round((left + width) * dpi / 96), so two controls that touch in the design
// touch on the screen, without an overlap or a gap of the rounding's own.
// At 96 every figure passes unchanged.
#pragma once

#include <windows.h>

inline constexpr int kDesignDpi = 96;

// A design coordinate in pixels at `dpi`, and back; halves round away from
// zero. Back is exact: Unscale(Scale(v)) == v for any dpi of 96 or more.
int ScaleToDpi(int design, int dpi) noexcept;
int UnscaleFromDpi(int pixels, int dpi) noexcept;
// Design bounds as the rectangle of their scaled edges, and back.
RECT ScaleBounds(int left, int top, int width, int height, int dpi) noexcept;
RECT UnscaleRect(const RECT& pixels, int dpi) noexcept;

// The system's DPI, and a window's (its monitor's, for a per-monitor aware
// program). Windows before 10 lack the calls: the screen's LOGPIXELSY then.
int SystemDpi() noexcept;
int WindowDpi(HWND window) noexcept;
// The outer rectangle of a frame around `client` (screen pixels) at `dpi`.
RECT FrameAround(const RECT& client, DWORD style, DWORD exStyle, int dpi) noexcept;
// A system metric (an icon's size) at `dpi`.
int SystemMetricAt(int index, int dpi) noexcept;
