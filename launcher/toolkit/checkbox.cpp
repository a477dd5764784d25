#include "toolkit/buttons.h"

TCheckBox::TCheckBox() = default;
TCheckBox::~TCheckBox() = default;

TControl::TCreateParams TCheckBox::CreateParams() const {
  return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, false};
}

void TCheckBox::CreateWnd() {
  if (checked_) SendMessageW(Window(), BM_SETCHECK, BST_CHECKED, 0);
}

bool TCheckBox::Checked() const noexcept {
  // The window's once made: the user ticks it there.
  return Window() ? SendMessageW(Window(), BM_GETCHECK, 0, 0) == BST_CHECKED : checked_;
}

void TCheckBox::SetChecked(bool checked) {
  if (!Host() || checked == Checked()) return;
  checked_ = checked;
  Apply([checked](HWND window) {
    SendMessageW(window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  });
  if (OnClick) OnClick();
}

bool TCheckBox::Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND) {
    // A click toggles the box; report only a real change of state.
    if (HIWORD(wParam) == BN_CLICKED && Checked() != checked_) {
      checked_ = Checked();
      if (OnClick) OnClick();
    }
    result = 0;
    return true;
  }
  return TControl::Reflected(message, wParam, lParam, result);
}
