#include "toolkit/dialogkeys.h"

#include "toolkit/buttons.h"
#include "toolkit/dialogbuttons.h"

namespace {

bool IsPushButton(HWND window) {
  return window &&
         (SendMessageW(window, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

} // namespace

bool PressCancelButton(const TDialogButtons& buttons) {
  TButton* cancel = buttons.Cancel();
  if (!cancel || !cancel->Enabled()) return false;
  cancel->Click();
  return true;
}

TControl* DialogCommandTarget(const TWindow& form, const TDialogButtons& buttons, int id) {
  TButton* standing = buttons.Default();
  TControl* target = id == IDOK && standing
                         ? standing
                         : FindControl(form, [id](const TControl& c) { return c.Id() == id; });
  return target && target->Window() && target->Enabled() ? target : nullptr;
}

LRESULT DefaultButtonId(HWND form, const TDialogButtons& buttons) {
  // Like a dialog: a focused push button is the one Enter presses.
  const HWND focus = GetFocus();
  if (focus && IsChild(form, focus) && IsPushButton(focus))
    return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
  if (const TButton* standing = buttons.Default(); standing && standing->Window())
    return MAKELRESULT(standing->Id(), DC_HASDEFID);
  return 0;
}

bool KeepFocus(HWND form, HWND& last, bool activated) {
  if (!activated) {
    const HWND focus = GetFocus();
    if (focus && IsChild(form, focus)) last = focus;
    return false;
  }
  HWND focus = last;
  if (!focus || !IsWindow(focus) || !IsChild(form, focus) || !IsWindowVisible(focus) ||
      !IsWindowEnabled(focus))
    focus = GetNextDlgTabItem(form, nullptr, FALSE);
  if (!focus) return false;
  ::SetFocus(focus);
  return true;
}
