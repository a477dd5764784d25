// The keyboard on a form as in a dialog: Esc and Enter through the dialog
// manager, the push button Enter presses, and the focus kept across
// activations.
#include "toolkit/forms.h"

#include "toolkit/application.h"
#include "toolkit/buttons.h"

namespace {

bool IsPushButton(HWND window) {
  return window &&
         (SendMessageW(window, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

} // namespace

void TForm::Command(int id, int code, HWND control) {
  if (TControl* child = FromHandle(control)) {
    LRESULT result = 0;
    Reflect(*child, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control), result);
    return;
  }
  // From the keyboard, through the dialog manager: Esc, Enter, access keys.
  if (id == IDCANCEL) {
    TButton* cancel = dialogButtons_.Cancel();
    if (cancel && cancel->Enabled())
      cancel->Click();
    else if (modal_)
      Close();
    return;
  }
  TButton* standing = dialogButtons_.Default();
  TControl* target = id == IDOK && standing ? standing : ControlById(id);
  if (target && target->Window() && target->Enabled()) {
    LRESULT result = 0;
    Reflect(*target, WM_COMMAND, MAKEWPARAM(target->Id(), BN_CLICKED),
            reinterpret_cast<LPARAM>(target->Window()), result);
  }
}

LRESULT TForm::DefaultButtonId() const {
  // Like a dialog: a focused push button is the one Enter presses.
  const HWND focus = GetFocus();
  if (focus && IsChild(Window(), focus) && IsPushButton(focus))
    return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
  if (const TButton* standing = dialogButtons_.Default(); standing && standing->Window())
    return MAKELRESULT(standing->Id(), DC_HASDEFID);
  return 0;
}

bool TForm::KeepFocus(bool activated) {
  if (!activated) {
    const HWND focus = GetFocus();
    if (focus && IsChild(Window(), focus)) lastFocus_ = focus;
    return false;
  }
  HWND focus = lastFocus_;
  if (!focus || !IsWindow(focus) || !IsChild(Window(), focus) || !IsWindowVisible(focus) ||
      !IsWindowEnabled(focus))
    focus = GetNextDlgTabItem(Window(), nullptr, FALSE);
  if (!focus) return false;
  ::SetFocus(focus);
  return true;
}
