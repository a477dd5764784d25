#include "toolkit/edits.h"

#include "toolkit/errors.h"
#include "toolkit/text.h"

namespace {

// The edit control breaks lines only at CR LF.
std::string WithCrLf(std::string_view text) {
  std::string lines;
  lines.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      lines += "\r\n";
      // The LF of a CR LF pair is skipped, so the pair gives one break: "a\rb\nc\r\nd" becomes
      // four lines.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      lines += "\r\n";
    } else {
      lines += c;
    }
  }
  return lines;
}

} // namespace

TMemo::TMemo() {
  SetColor(clWindow);
}

TMemo::~TMemo() = default;

TControl::TCreateParams TMemo::CreateParams() const {
  return {L"EDIT",
          ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | (readOnly_ ? DWORD{ES_READONLY} : 0) |
              WS_VSCROLL | WS_TABSTOP,
          WS_EX_CLIENTEDGE, false};
}

void TMemo::SetText(std::string_view text) {
  SetCaption(WithCrLf(text));
}

void TMemo::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  Apply([readOnly](HWND window) { SendMessageW(window, EM_SETREADONLY, readOnly, 0); });
}

bool TMemo::Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND) {
    result = 0;
    return true;
  }
  return TControl::Reflected(message, wParam, lParam, result);
}
