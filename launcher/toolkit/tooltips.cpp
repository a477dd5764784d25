#include "toolkit/tooltips.h"

#include "toolkit/window.h"
#include "toolkit/errors.h"
#include "toolkit/text.h"

#include <commctrl.h>

namespace {

TTTOOLINFOW ToolOf(const TWindow& owner, const TWindow& control) noexcept {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = owner.Window();
  tool.uId = reinterpret_cast<UINT_PTR>(control.Window());
  return tool;
}

} // namespace

void TToolTips::Add(const TWindow& control, std::string_view text) {
  const HWND owner = owner_.Window();
  if (!owner || !control.Window()) return; // a tool names its window
  if (!window_) {
    window_.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                  WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                  GetModuleHandleW(nullptr), nullptr));
    if (!window_) ThrowLastError("CreateWindowEx tooltips");
    SendMessageW(window_.get(), TTM_ACTIVATE, TRUE, 0);
  }
  std::wstring wide = Widen(text);
  TTTOOLINFOW tool = ToolOf(owner_, control);
  tool.lpszText = wide.data();
  const LPARAM info = reinterpret_cast<LPARAM>(&tool);
  TTTOOLINFOW existing = ToolOf(owner_, control);
  if (SendMessageW(window_.get(), TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&existing)))
    SendMessageW(window_.get(), TTM_UPDATETIPTEXTW, 0, info);
  else
    SendMessageW(window_.get(), TTM_ADDTOOLW, 0, info);
}

void TToolTips::Remove(const TWindow& control) noexcept {
  if (!window_ || !control.Window()) return;
  TTTOOLINFOW tool = ToolOf(owner_, control);
  SendMessageW(window_.get(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}
