#include "toolkit/edits.h"

#include "toolkit/text.h"

TEdit::TEdit() {
  SetColor(clWindow);
}

TEdit::~TEdit() = default;

TControl::TCreateParams TEdit::CreateParams() const {
  return {L"EDIT", ES_AUTOHSCROLL | (readOnly_ ? DWORD{ES_READONLY} : 0) | WS_TABSTOP,
          WS_EX_CLIENTEDGE, false};
}

void TEdit::SetText(std::string_view text) {
  if (!Host() || Text() == text) return;
  // The program's change is reported once, here, not again by the control.
  settingText_ = true;
  SetCaption(text);
  settingText_ = false;
  if (OnChange) OnChange();
}

void TEdit::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  Apply([readOnly](HWND window) { SendMessageW(window, EM_SETREADONLY, readOnly, 0); });
}

bool TEdit::Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND) {
    if (HIWORD(wParam) == EN_CHANGE && !settingText_ && OnChange) OnChange();
    result = 0;
    return true;
  }
  return TControl::Reflected(message, wParam, lParam, result);
}
