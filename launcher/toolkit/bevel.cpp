#include "statics.h"

TControl::TCreateParams TBevel::CreateParams() const {
  return {L"TBevel", 0, 0, true};
}

void TBevel::SetShape(TBevelShape shape) {
  shape_ = shape;
  Invalidate();
}

LRESULT TBevel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(Handle(), &paint);
    RECT rect{};
    GetClientRect(Handle(), &rect);
    FillRect(dc, &rect, BackgroundBrush());
    switch (shape_) {
    case bsBox:
      DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT);
      break;
    case bsFrame:
      DrawEdge(dc, &rect, EDGE_ETCHED, BF_RECT);
      break;
    case bsTopLine:
      DrawEdge(dc, &rect, EDGE_ETCHED, BF_TOP);
      break;
    case bsBottomLine:
      DrawEdge(dc, &rect, EDGE_ETCHED, BF_BOTTOM);
      break;
    }
    EndPaint(Handle(), &paint);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  if (message == WM_NCHITTEST) return HTTRANSPARENT;
  return TControl::WndProc(message, wParam, lParam);
}
