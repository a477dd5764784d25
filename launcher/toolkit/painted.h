// A control of the toolkit's own window class that draws its whole client
// area itself: on the screen (WM_PAINT) and into a given device context
// (WM_PRINTCLIENT), with nothing erased beforehand.
#pragma once

#include "toolkit/control.h"

class TPaintedControl : public TControl {
protected:
  TPaintedControl() = default;

  virtual void PaintClient(HDC dc, const RECT& client) = 0;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
