#include "toolkit/edits.h"

#include <commctrl.h>

TControl::TCreateParams TUpDown::CreateParams() const {
  // No digit grouping: a number read back from the field must stay an
  // integer text, also from 1000 on.
  return {UPDOWN_CLASSW, UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, false};
}

void TUpDown::CreateWnd() {
  SendMessageW(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(min_), static_cast<LPARAM>(max_));
  if (edit_) Associate(*edit_);
}

void TUpDown::Associate(TEdit& edit) {
  edit_ = &edit;
  if (!Handle() || !edit.Handle()) return;
  // Attaching would write the step position into the field; the field keeps
  // its text and the steps start from the number it holds.
  const std::string text = edit.Text();
  SendMessageW(Handle(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit.Handle()), 0);
  edit.SetText(text);
}

void TUpDown::SetRange(int min, int max) {
  min_ = min;
  max_ = max;
  if (Handle())
    SendMessageW(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
}

int TUpDown::Position() const {
  if (!Handle()) return 0;
  return static_cast<int>(SendMessageW(Handle(), UDM_GETPOS32, 0, 0));
}

void TUpDown::SetPosition(int position) {
  if (Handle()) SendMessageW(Handle(), UDM_SETPOS32, 0, position);
}
