#include "toolkit/buttons.h"

#include <windowsx.h>

TSpeedButton::TSpeedButton() {
  glyph_.OnChange = [this] { Invalidate(); };
}

TSpeedButton::~TSpeedButton() = default;

TControl::TCreateParams TSpeedButton::CreateParams() const {
  return {L"TSpeedButton", 0, 0, true};
}

void TSpeedButton::CreateWnd() {
  Invalidate();
}

void TSpeedButton::Click() {
  if (OnClick) OnClick();
}

void TSpeedButton::PaintClient(HDC dc, const RECT& client) {
  RECT rect = client;
  FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
  DrawEdge(dc, &rect, pressed_ ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  const int shift = pressed_ ? 1 : 0;
  const int left = (rect.right - glyph_.Width()) / 2 + shift;
  const int top = (rect.bottom - glyph_.Height()) / 2 + shift;
  TCanvas(dc, client).DrawTransparent(left, top, glyph_);
}

LRESULT TSpeedButton::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK:
    // No SetFocus: the focus stays where it was (the list beside it).
    SetCapture(Window());
    tracking_ = true;
    pressed_ = true;
    Invalidate();
    return 0;
  case WM_MOUSEMOVE:
    if (tracking_) {
      RECT rect{};
      GetClientRect(Window(), &rect);
      const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      const bool inside = PtInRect(&rect, point);
      if (inside != pressed_) {
        pressed_ = inside;
        Invalidate();
      }
    }
    return 0;
  case WM_LBUTTONUP:
    if (tracking_) {
      const bool inside = pressed_;
      // Both flags are cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once: with
      // tracking_ still set, that case would handle a finished press as a lost one.
      tracking_ = false;
      pressed_ = false;
      ReleaseCapture();
      Invalidate();
      if (inside) Click();
    }
    return 0;
  case WM_CAPTURECHANGED:
    if (tracking_) {
      tracking_ = false;
      pressed_ = false;
      Invalidate();
    }
    return 0;
  default:
    break;
  }
  return TPaintedControl::WndProc(message, wParam, lParam);
}
