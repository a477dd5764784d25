#include "toolkit/application.h"

#include "toolkit/messagebox.h"

#include <commctrl.h>

#include <algorithm>

TApplication Application;

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // Compared as unsigned, since a byte from 0x80 up would be negative in a signed char and miss
  // its period. "Done" ends in 0x65, above 0x2E, and gets one; "Done!" ends in 0x21 and stays.
  if (text.empty() || static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
    text += '.';
  return text;
}

bool TApplication::HighContrast() const {
  return HighContrastQuery && HighContrastQuery();
}

TApplication::TApplication() {
  HighContrastQuery = [] {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
  };
  icon_.OnChange = [this] {
    for (TLoopForm* form : forms_)
      form->ProgramIconChanged();
  };
}

TApplication::~TApplication() {
  DestroyOwnedForms();
}

void TApplication::Initialize() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES |
                   ICC_UPDOWN_CLASS;
  InitCommonControlsEx(&controls);
  if (!icon_.LoadFromResource(Instance(), MAKEINTRESOURCEW(1)))
    icon_.LoadFromResource(Instance(), L"MAINICON");
}

HINSTANCE TApplication::Instance() const noexcept {
  return GetModuleHandleW(nullptr);
}

void TApplication::SetTitle(std::string title) {
  title_ = std::move(title);
}

void TApplication::AddForm(TLoopForm& form) {
  forms_.push_back(&form);
  if (!mainForm_) mainForm_ = &form;
}

void TApplication::RemoveForm(TLoopForm& form) noexcept {
  std::erase(forms_, &form);
  if (mainForm_ == &form) mainForm_ = nullptr;
}

bool TApplication::IsForm(HWND window) const noexcept {
  return window && std::any_of(forms_.begin(), forms_.end(), [window](const TLoopForm* form) {
           return form->LoopWindow() == window;
         });
}

HWND TApplication::ActiveWindow() const noexcept {
  const HWND active = GetActiveWindow();
  if (active && IsForm(active)) return active;
  if (mainForm_ && IsWindowVisible(mainForm_->LoopWindow())) return mainForm_->LoopWindow();
  return active;
}

void TApplication::Run() {
  if (mainForm_) Guarded([this] { mainForm_->ShowAsMain(); });
  while (!terminated_ && HandleMessage()) {
  }
  DestroyOwnedForms();
}

void TApplication::Terminate() noexcept {
  terminated_ = true;
  PostQuitMessage(0);
}

bool TApplication::MakeIdleWindow() {
  for (TLoopForm* form : forms_)
    if (!IsWindowVisible(form->LoopWindow()) && form->MakeNextWindow()) return true;
  return false;
}

bool TApplication::HandleMessage() {
  MSG message{};
  // One window at a time, so that a message that arrives meanwhile waits for
  // one window's making at most.
  while (idleWork_ && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
    // A window refused now is reported now; the form asks again when it
    // needs it.
    idleWork_ = false;
    Guarded([this] { idleWork_ = MakeIdleWindow(); });
  }
  const BOOL got = GetMessageW(&message, nullptr, 0, 0);
  if (got == 0 || got == -1) {
    terminated_ = true;
    // A nested loop gives the quit request back to the outer one.
    if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
    return false;
  }
  Dispatch(message);
  return true;
}

void TApplication::Dispatch(MSG& message) {
  // Tab, Enter, Esc and access keys work on every form as in a dialog.
  const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  // A message the dialog manager has handled must not be dispatched a second time.
  if (root && IsForm(root) && IsDialogMessageW(root, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void TApplication::ShowException(const std::exception& error) noexcept {
  ShowErrorMessage(error.what());
}

void TApplication::ShowErrorMessage(std::string_view message) noexcept {
  try {
    ShowMessageBox(ActiveWindow(), ErrorBoxText(message), title_, MB_OK | MB_ICONERROR);
  } catch (...) {
    // Out of memory while reporting: nothing more can be shown.
  }
}

void TApplication::DestroyOwnedForms() noexcept {
  for (auto form = owned_.rbegin(); form != owned_.rend(); ++form)
    form->loop->DoDestroy();
  while (!owned_.empty())
    owned_.pop_back();
}
