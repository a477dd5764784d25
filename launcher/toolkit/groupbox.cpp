#include "toolkit/statics.h"

TGroupBox::TGroupBox() = default;
TGroupBox::~TGroupBox() = default;

TControl::TCreateParams TGroupBox::CreateParams() const {
  return {L"BUTTON", BS_GROUPBOX, WS_EX_CONTROLPARENT, false};
}

LRESULT TGroupBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A group box lets the mouse through; its children must still get it.
  if (message == WM_NCHITTEST) return HTCLIENT;
  // The form clips its children, so the box paints its own inside.
  if (message == WM_ERASEBKGND) return EraseBackground(reinterpret_cast<HDC>(wParam));
  return TControl::WndProc(message, wParam, lParam);
}
