// The keyboard on a form as in a dialog: Esc and Enter through the dialog
// manager, the push button Enter presses, and the focus kept across
// activations. The form hands its messages here.
#pragma once

#include <windows.h>

class TControl;
class TDialogButtons;
class TWindow;

// Esc pressed the cancel button; false when there is none to press (then
// Esc closes a modal form).
bool PressCancelButton(const TDialogButtons& buttons);
// The control a command of the dialog manager presses: Enter the default
// button, an access key its control; null when there is none to press.
TControl* DialogCommandTarget(const TWindow& form, const TDialogButtons& buttons, int id);
// DM_GETDEFID: the push button Enter presses.
LRESULT DefaultButtonId(HWND form, const TDialogButtons& buttons);
// On deactivation the focus is saved in `last`; on activation it is given
// back (or to the first tab stop): true when given.
bool KeepFocus(HWND form, HWND& last, bool activated);
