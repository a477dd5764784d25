/*
 * Widens the launcher's byte texts and passes them to the system's message box and shell. The
 * shell function is fetched through SystemFunction when an open is requested.
 */
#include "forms/shellservices.h"

#include "toolkit/systemdll.h"
#include "toolkit/text.h"

#include <shellapi.h>

bool AskYesNo(HWND owner, std::string_view question, std::string_view caption) {
  const std::wstring text = Widen(question);
  const std::wstring title = Widen(caption);
  // A box that fails returns 0, which counts as No.
  return MessageBoxW(owner, text.c_str(), title.c_str(), MB_YESNO) == IDYES;
}

namespace {

using TShellExecute = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

TShellExecute ShellExecuteFunction() {
  return SystemFunction<TShellExecute>(L"shell32.dll", "ShellExecuteW");
}

} // namespace

void ShellOpen(const std::string& command, const std::string& parameters, std::int32_t show) {
  // Both wide strings are named locals because their pointers must last through the call.
  const std::wstring file = Widen(command);
  const std::wstring arguments = Widen(parameters);
  ShellExecuteFunction()(nullptr, L"open", file.c_str(), arguments.c_str(), nullptr, show);
}

void ShellOpenDocument(const TPath& document, std::int32_t show) {
  ShellExecuteFunction()(nullptr, L"open", document.c_str(), nullptr, nullptr, show);
}
