#include "statics.h"

TControl::TCreateParams TGroupBox::CreateParams() const {
  return {L"BUTTON", BS_GROUPBOX, WS_EX_CONTROLPARENT, false};
}

LRESULT TGroupBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A group box lets the mouse through; its children must still get it.
  if (message == WM_NCHITTEST) return HTCLIENT;
  return TControl::WndProc(message, wParam, lParam);
}
