/*
 * Wraps the system push button and ties it to its form. Which button is default or cancel is a
 * single pointer in the form, so naming a new one replaces the old. A click arrives as WM_COMMAND
 * at the parent, is reflected to the button and ends in Click().
 */
#include "toolkit/buttons.h"

TControl::TCreateParams TButton::CreateParams() const {
  // The style is read from the form, so a SetDefault made before the window exists still shows.
  const DWORD kind = Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  return {L"BUTTON", kind | WS_TABSTOP, 0, false};
}

void TButton::Click() {
  // The result is set before OnClick runs, so the handler can still replace it.
  if (modalResult_ != mrNone && Form()) Form()->SetModalResult(modalResult_);
  if (OnClick) OnClick();
}

bool TButton::Default() const noexcept {
  return Form() && Form()->defaultButton_ == this;
}

void TButton::SetDefault(bool isDefault) {
  TForm* form = Form();
  if (!form) return;
  TButton* previous = form->defaultButton_;
  if (isDefault) {
    form->defaultButton_ = this;
    if (previous && previous != this && previous->HandleAllocated())
      SendMessageW(previous->Window(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if (HandleAllocated()) SendMessageW(Window(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  } else if (previous == this) {
    form->defaultButton_ = nullptr;
    if (HandleAllocated()) SendMessageW(Window(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  }
}

bool TButton::Cancel() const noexcept {
  return Form() && Form()->cancelButton_ == this;
}

void TButton::SetCancel(bool isCancel) {
  TForm* form = Form();
  if (!form) return;
  if (isCancel)
    form->cancelButton_ = this;
  else if (form->cancelButton_ == this)
    form->cancelButton_ = nullptr;
}

bool TButton::Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    Click();
    result = 0;
    return true;
  }
  return TControl::Reflected(message, wParam, lParam, result);
}

LRESULT TButton::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // As in a dialog, the focused push button shows itself as the one Enter
  // presses; the form's default button shows so again when the focus leaves.
  TForm* form = Form();
  if (form && (message == WM_SETFOCUS || message == WM_KILLFOCUS)) {
    TButton* standing = form->defaultButton_;
    const bool focus = message == WM_SETFOCUS;
    // With OK as default and the focus moving to Help, OK turns plain and Help gets the default
    // look; when Help loses the focus, both go back. The pointer in the form stays as it is.
    if (standing && standing != this && standing->Window())
      SendMessageW(standing->Window(), BM_SETSTYLE, focus ? BS_PUSHBUTTON : BS_DEFPUSHBUTTON, TRUE);
    if (standing != this)
      SendMessageW(Window(), BM_SETSTYLE, focus ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
  return TControl::WndProc(message, wParam, lParam);
}
