#include "toolkit/statics.h"

#include "toolkit/text.h"

TPanel::TPanel() = default;

TControl::TCreateParams TPanel::CreateParams() const {
  return {L"TPanel", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, true};
}

TPanel::~TPanel() = default;

void TPanel::SetBevelOuter(TPanelBevel bevel) {
  bevelOuter_ = bevel;
  Invalidate();
}

void TPanel::SetBevelWidth(int width) {
  bevelWidth_ = width < 0 ? 0 : width;
  Invalidate();
}

void TPanel::SetBorder(bool border) {
  border_ = border;
  Invalidate();
}

void TPanel::PaintClient(HDC dc, const RECT& client) {
  RECT rect = client;
  FillRect(dc, &rect, BackgroundBrush());
  if (border_) {
    FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&rect, -1, -1);
  }
  if (bevelOuter_ != bvNone) {
    const UINT edge = bevelOuter_ == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENOUTER;
    // Each pass draws an edge one pixel wide and moves inwards. With a border and a bevel width of
    // 2, a client 100 wide leaves 94 for the caption.
    for (int i = 0; i < bevelWidth_; ++i) {
      DrawEdge(dc, &rect, edge, BF_RECT);
      InflateRect(&rect, -1, -1);
    }
  }
  const std::wstring caption = Widen(Caption());
  if (!caption.empty()) {
    // Otherwise the text would get a box in the device context's background colour.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(Font().Color()));
    const HGDIOBJ old = SelectObject(dc, Font().Handle());
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &rect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // The font must not stay selected in a device context that belongs to the caller.
    SelectObject(dc, old);
  }
}

LRESULT TPanel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT) {
    // The caption is drawn by the panel, so a new one needs a new picture.
    const LRESULT result = DefaultHandler(message, wParam, lParam);
    Invalidate();
    return result;
  }
  return TPaintedControl::WndProc(message, wParam, lParam);
}
