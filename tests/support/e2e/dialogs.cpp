// Finding the launcher's dialogs and their controls from another process.
#include "dialogs.h"

namespace {

struct TChild {
  const wchar_t* className;
  std::wstring text;
  HWND found = nullptr;
};

// Takes a TChild through `param`. Returning FALSE stops the enumeration at the first match;
// without a match `found` stays null, which the caller polls for.
BOOL CALLBACK FindChild(HWND window, LPARAM param) {
  auto& child = *reinterpret_cast<TChild*>(param);
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (CompareStringOrdinal(name, -1, child.className, -1, TRUE) == CSTR_EQUAL &&
      ControlText(window) == child.text) {
    child.found = window;
    return FALSE;
  }
  return TRUE;
}

} // namespace

HWND WaitWindow(const TSession& session, const wchar_t* className) {
  HWND found = nullptr;
  WaitUntil(
      [&] {
        const auto windows = session.Windows(className);
        if (!windows.empty()) found = windows.front();
        return found != nullptr;
      },
      kPatience);
  Check(found != nullptr, "no " + Utf8(className) + " window came up");
  return found;
}

std::wstring ControlText(HWND control) {
  wchar_t text[512] = {};
  DWORD_PTR length = 0;
  // The timeout keeps a hung dialog from blocking the test. Length and buffer start at zero, and
  // at most 511 characters fit beside the terminator.
  SendMessageTimeoutW(control, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                      kPatience, &length);
  return std::wstring(text, length);
}

HWND ChildShowing(HWND dialog, const wchar_t* className, const std::wstring& text) {
  TChild child{className, text};
  WaitUntil(
      [&] {
        // The enumeration also visits children of children, so a control inside a panel is found.
        EnumChildWindows(dialog, FindChild, reinterpret_cast<LPARAM>(&child));
        return child.found != nullptr;
      },
      kPatience);
  Check(child.found != nullptr, "no " + Utf8(className) + " showing " + Utf8(text));
  return child.found;
}

HWND OpenButtonDialog(const TSession& session) {
  session.RightClick(session.Window());
  // Waits for the menu itself before sending keys, so no pause is needed after the right click.
  session.ChoosePopupItem(3);
  return WaitWindow(session, L"TForm3");
}

void Type(HWND field, const std::wstring& text) {
  // Sent rather than posted, so the field has handled the new text when this returns.
  SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}
