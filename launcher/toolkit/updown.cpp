#include "toolkit/edits.h"

#include <commctrl.h>

TUpDown::TUpDown() = default;
TUpDown::~TUpDown() = default;

TControl::TCreateParams TUpDown::CreateParams() const {
  // No digit grouping: a number read back from the field must stay an
  // integer text, also from 1000 on.
  return {UPDOWN_CLASSW, UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, false};
}

void TUpDown::CreateWnd() {
  SendMessageW(Window(), UDM_SETRANGE32, static_cast<WPARAM>(min_), static_cast<LPARAM>(max_));
  if (edit_) Associate(*edit_);
  if (position_) SendMessageW(Window(), UDM_SETPOS32, 0, *position_);
}

void TUpDown::Associate(TEdit& edit) {
  edit_ = &edit;
  // Attached when the window is made; the field's window is made first.
  Apply([&edit](HWND window) {
    // Attaching would write the step position into the field; the field
    // keeps its text and the steps start from the number it holds.
    const std::string text = edit.Text();
    SendMessageW(window, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit.Window()), 0);
    edit.SetText(text);
  });
}

void TUpDown::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  Apply([min, max](HWND window) {
    SendMessageW(window, UDM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
  });
}

void TUpDown::SetPosition(int position) {
  position_ = position;
  Apply([position](HWND window) { SendMessageW(window, UDM_SETPOS32, 0, position); });
}
