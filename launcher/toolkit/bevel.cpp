/*
 * Draws a static line or frame: the stored shape picks the edge style and sides that PaintClient
 * hands to DrawEdge, and changing it invalidates the window so that the new shape gets painted.
 */
#include "toolkit/statics.h"

TControl::TCreateParams TBevel::CreateParams() const {
  return {L"TBevel", 0, 0, true};
}

void TBevel::SetShape(TBevelShape shape) {
  shape_ = shape;
  Invalidate();
}

void TBevel::PaintClient(HDC dc, const RECT& client) {
  RECT rect = client;
  // DrawEdge paints only the border lines here, so the background is filled first.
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
}

LRESULT TBevel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A rule only: clicks go to whatever lies below it.
  if (message == WM_NCHITTEST) return HTTRANSPARENT;
  return TPaintedControl::WndProc(message, wParam, lParam);
}
