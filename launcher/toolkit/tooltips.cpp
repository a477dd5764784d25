// A form's tool-tips: one tool-tip window per form, made when the first
// control with a hint asks for it, one tool for each control.
#include "toolkit/forms.h"

#include "toolkit/application.h"
#include "toolkit/errors.h"
#include "toolkit/text.h"

#include <commctrl.h>

// Brings a control's tool in line with its present hint: deleted when the text is empty or hints
// are off, given the new text when it exists, added otherwise. Calling it again therefore makes no
// second tool.
void TForm::UpdateHint(TControl& control) {
  if (!Window() || !control.HandleAllocated()) return; // a tool names its window
  if (!toolTip_) {
    toolTip_.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Window(), nullptr,
                                   GetModuleHandleW(nullptr), nullptr));
    if (!toolTip_) ThrowLastError("CreateWindowEx tooltips");
    SendMessageW(toolTip_.get(), TTM_ACTIVATE, TRUE, 0);
  }
  std::wstring text = Widen(control.Hint());
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  // The tool is known by the control's window, and the tool-tip subclasses that window to see its
  // mouse messages itself.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = Window();
  tool.uId = reinterpret_cast<UINT_PTR>(control.Window());
  tool.lpszText = text.data();
  const HWND tips = toolTip_.get();
  const LPARAM info = reinterpret_cast<LPARAM>(&tool);
  if (text.empty() || !control.ShowHint()) {
    SendMessageW(tips, TTM_DELTOOLW, 0, info);
    return;
  }
  TTTOOLINFOW existing = tool;
  // With no text buffer the query only tells whether the tool exists.
  existing.lpszText = nullptr;
  if (SendMessageW(tips, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&existing)))
    SendMessageW(tips, TTM_UPDATETIPTEXTW, 0, info);
  else
    SendMessageW(tips, TTM_ADDTOOLW, 0, info);
}

// The form's window and the control's window identify the tool, so both must match what UpdateHint
// used, and the control's window must still exist.
void TForm::RemoveHint(TControl& control) noexcept {
  if (!toolTip_ || !control.HandleAllocated()) return;
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = Window();
  tool.uId = reinterpret_cast<UINT_PTR>(control.Window());
  SendMessageW(toolTip_.get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}
