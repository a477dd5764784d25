#include "toolkit/buttons.h"

#include "toolkit/dialogbuttons.h"

TButton::TButton() = default;

TControl::TCreateParams TButton::CreateParams() const {
  // The style is read from the form, so a SetDefault made before the window exists still shows.
  const DWORD kind = Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  return {L"BUTTON", kind | WS_TABSTOP, 0, false};
}

void TButton::SetIcon(const TIcon& icon) {
  icon_.Assign(icon);
  shownDpi_ = 0;
  ShowIcon();
}

void TButton::CreateWnd() {
  shownDpi_ = 0;
  ShowIcon();
}

void TButton::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  // A form laid out again at another DPI places every control anew.
  if (shownDpi_ != 0 && shownDpi_ != Dpi()) ShowIcon();
}

void TButton::ShowIcon() {
  Apply([this](HWND window) {
    if (icon_.Empty() && !shownIcon_) return;
    const int dpi = Dpi();
    const int size = MulDiv(16, dpi, 96);
    TIconHandle icon;
    if (!icon_.Empty()) {
      icon = icon_.Sized(size, size);
      if (!icon)
        icon.reset(static_cast<HICON>(CopyImage(icon_.Handle(), IMAGE_ICON, size, size, 0)));
    }
    SendMessageW(window, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon.get()));
    shownIcon_ = std::move(icon);
    shownDpi_ = dpi;
  });
}

void TButton::Click() {
  if (modalResult_ != mrNone && Host()) Host()->SetModalResult(modalResult_);
  if (OnClick) OnClick();
}

TButton::~TButton() {
  if (TControlHost* host = Host()) host->DialogButtons().Forget(*this);
}

bool TButton::Default() const noexcept {
  return Host() && Host()->DialogButtons().Default() == this;
}

void TButton::SetDefault(bool isDefault) {
  if (!Host()) return;
  TDialogButtons& buttons = Host()->DialogButtons();
  TButton* previous = buttons.Default();
  if (isDefault)
    buttons.SetDefault(this);
  else if (previous == this)
    buttons.SetDefault(nullptr);
  else
    return;
  if (previous && previous != this) previous->ApplyDefaultStyle();
  ApplyDefaultStyle();
}

void TButton::ApplyDefaultStyle() {
  const DWORD style = Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  Apply([style](HWND window) { SendMessageW(window, BM_SETSTYLE, style, TRUE); });
}

bool TButton::Cancel() const noexcept {
  return Host() && Host()->DialogButtons().Cancel() == this;
}

void TButton::SetCancel(bool isCancel) {
  if (!Host()) return;
  TDialogButtons& buttons = Host()->DialogButtons();
  if (isCancel)
    buttons.SetCancel(this);
  else if (buttons.Cancel() == this)
    buttons.SetCancel(nullptr);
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
  if (Host() && (message == WM_SETFOCUS || message == WM_KILLFOCUS)) {
    TButton* standing = Host()->DialogButtons().Default();
    const bool focus = message == WM_SETFOCUS;
    if (standing && standing != this)
      standing->Apply([focus](HWND window) {
        SendMessageW(window, BM_SETSTYLE, focus ? BS_PUSHBUTTON : BS_DEFPUSHBUTTON, TRUE);
      });
    if (standing != this)
      SendMessageW(Window(), BM_SETSTYLE, focus ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
  return TControl::WndProc(message, wParam, lParam);
}
