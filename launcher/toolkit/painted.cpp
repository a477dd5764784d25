/*
 * Routes WM_PAINT and WM_PRINTCLIENT to the same PaintClient, each time with the full client
 * rectangle and not just the damaged part.
 */
#include "toolkit/painted.h"

LRESULT TPaintedControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_PAINT: {
    PAINTSTRUCT paint{};
    // BeginPaint marks the window as painted; without it Windows would keep sending WM_PAINT.
    const HDC dc = BeginPaint(Window(), &paint);
    RECT client{};
    GetClientRect(Window(), &client);
    PaintClient(dc, client);
    EndPaint(Window(), &paint);
    return 0;
  }
  case WM_PRINTCLIENT: {
    RECT client{};
    GetClientRect(Window(), &client);
    PaintClient(reinterpret_cast<HDC>(wParam), client);
    return 0;
  }
  case WM_ERASEBKGND:
    // PaintClient covers every pixel.
    return 1;
  default:
    break;
  }
  return TControl::WndProc(message, wParam, lParam);
}
