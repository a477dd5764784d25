/*
 * Wraps the system check box, whose window holds the ticked state; last_ remembers the state last
 * reported, so that OnClick runs for a real change, whether it comes from a click or from
 * SetChecked.
 */
#include "toolkit/buttons.h"

TControl::TCreateParams TCheckBox::CreateParams() const {
  return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, false};
}

bool TCheckBox::Checked() const noexcept {
  return Handle() && SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked) {
  if (!Handle() || checked == Checked()) return;
  SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  // BM_SETCHECK sends no BN_CLICKED, so last_ and OnClick are dealt with here.
  last_ = checked;
  if (OnClick) OnClick();
}

bool TCheckBox::Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND) {
    // A click toggles the box; report only a real change of state.
    if (HIWORD(wParam) == BN_CLICKED && Checked() != last_) {
      last_ = Checked();
      if (OnClick) OnClick();
    }
    result = 0;
    return true;
  }
  return TControl::Reflected(message, wParam, lParam, result);
}
