// The push buttons a form's keyboard presses as in a dialog: Enter the
// default button, Esc the cancel button. The buttons set themselves here
// (TButton::SetDefault, SetCancel) and show their own style.
#pragma once

class TButton;

class TDialogButtons {
public:
  TButton* Default() const noexcept { return default_; }
  TButton* Cancel() const noexcept { return cancel_; }
  // Null: none.
  void SetDefault(TButton* button) noexcept { default_ = button; }
  void SetCancel(TButton* button) noexcept { cancel_ = button; }
  // A button that goes is neither any more.
  void Forget(const TButton& button) noexcept {
    if (default_ == &button) default_ = nullptr;
    if (cancel_ == &button) cancel_ = nullptr;
  }

private:
  TButton* default_ = nullptr;
  TButton* cancel_ = nullptr;
};
