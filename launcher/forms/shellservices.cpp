#include "forms/shellservices.h"

#include "toolkit/systemdll.h"
#include "toolkit/text.h"

#include <shellapi.h>

namespace {

using TShellExecute = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
using TShellExecuteEx = BOOL(WINAPI*)(SHELLEXECUTEINFOW*);
using TIsWow64Process2 = BOOL(WINAPI*)(HANDLE, USHORT*, USHORT*);

TShellExecute ShellExecuteFunction() {
  return SystemFunction<TShellExecute>(L"shell32.dll", "ShellExecuteW");
}

} // namespace

TShellResult ShellOpen(const TShellRequest& request, bool quietNoProgram) {
  const std::wstring verb = Widen(request.Verb);
  const std::wstring file = Widen(request.File);
  const std::wstring arguments = Widen(request.Parameters);
  const wchar_t* directory = request.Directory.empty() ? nullptr : request.Directory.c_str();
  const auto openPlainly = [&] {
    ShellExecuteFunction()(nullptr, verb.c_str(), file.c_str(), arguments.c_str(), directory,
                           request.Show);
  };
  if (!quietNoProgram) {
    openPlainly();
    return TShellResult::Handled;
  }
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // Finished before the call returns: an Exit flag may end the menu next.
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  info.lpVerb = verb.c_str();
  info.lpFile = file.c_str();
  info.lpParameters = arguments.c_str();
  info.lpDirectory = directory;
  info.nShow = request.Show;
  if (SystemFunction<TShellExecuteEx>(L"shell32.dll", "ShellExecuteExW")(&info))
    return TShellResult::Handled;
  // The result code, not the last error: that says less for a missing
  // association.
  if (reinterpret_cast<INT_PTR>(info.hInstApp) == SE_ERR_NOASSOC) return TShellResult::NoProgram;
  // Any other failure gets the shell's own message, as without a fallback; a
  // start the user cancelled is not asked again.
  if (GetLastError() != ERROR_CANCELLED) openPlainly();
  return TShellResult::Handled;
}

void ShellOpenDocument(const TPath& document, std::int32_t show) {
  ShellExecuteFunction()(nullptr, L"open", document.c_str(), nullptr, nullptr, show);
}

TMachine NativeMachine() {
  // Looked up: older systems lack it, and those tell the architecture alone.
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "IsWow64Process2");
  if (found) {
    const auto query = reinterpret_cast<TIsWow64Process2>(reinterpret_cast<void (*)()>(found));
    USHORT process = 0, native = 0;
    if (query(GetCurrentProcess(), &process, &native)) return MachineFromCode(native);
  }
  SYSTEM_INFO info{};
  GetNativeSystemInfo(&info);
  return MachineFromArchitecture(info.wProcessorArchitecture);
}
