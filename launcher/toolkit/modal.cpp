// A form shown modally: the other forms take no input, and a nested message
// loop runs until the form has a modal result.
#include "toolkit/forms.h"

#include "toolkit/application.h"
#include "toolkit/errors.h"

#include <vector>

TModalResult TForm::ShowModal() {
  if (modal_ || Visible()) throw EToolkitError("ShowModal: the form is already shown");
  // The owner the form was given; it is active again when the form closes.
  const HWND owner = IsWindow(pending_.owner) ? pending_.owner : nullptr;
  // Every other enabled form takes no input while this one is shown.
  std::vector<HWND> disabled;
  for (const TLoopForm* form : Application.Forms()) {
    const HWND window = form->LoopWindow();
    if (form != &loop_ && window && IsWindowVisible(window) && IsWindowEnabled(window)) {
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
