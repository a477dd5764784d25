// A form shown modally: the other forms take no input, and a nested message
// loop runs until the form has a modal result.
#include "toolkit/forms.h"

#include "toolkit/application.h"
#include "toolkit/errors.h"

#include <vector>

TModalResult TForm::ShowModal() {
  MakeWindow();
  if (modal_ || Visible()) throw EToolkitError("ShowModal: the form is already shown");
  const HWND owner = Application.ActiveWindow();
  if (owner && owner != Window())
    SetWindowLongPtrW(Window(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  // Every other enabled form takes no input while this one is shown.
  std::vector<HWND> disabled;
  for (TForm* form : Application.Forms()) {
    const HWND window = form->Window();
    if (form != this && window && IsWindowVisible(window) && IsWindowEnabled(window)) {
      EnableWindow(window, FALSE);
      disabled.push_back(window);
    }
  }
  auto enableOthers = [&disabled] {
    for (HWND window : disabled)
      if (IsWindow(window)) EnableWindow(window, TRUE);
    disabled.clear();
  };
  modal_ = true;
  modalResult_ = mrNone;
  try {
    Show();
    while (modalResult_ == mrNone) {
      if (!Application.HandleMessage()) {
        modalResult_ = mrCancel;
        break;
      }
    }
  } catch (...) {
    enableOthers();
    modal_ = false;
    ShowWindow(Window(), SW_HIDE);
    throw;
  }
  // The owner comes back before this one hides, so it gets the activation.
  enableOthers();
  Hide();
  modal_ = false;
  if (owner && IsWindow(owner)) SetActiveWindow(owner);
  return modalResult_;
}
