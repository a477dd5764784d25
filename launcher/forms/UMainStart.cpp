// Where the running launcher starts from: its executable and command line.
#include "forms/UMain.h"

#include <shellapi.h>

#include <memory>

namespace {

struct TLocalFree {
  void operator()(wchar_t** block) const noexcept { LocalFree(block); }
};

TPath ModulePath() {
  // Long paths: grow until the whole name fits.
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length < name.size()) {
      name.resize(length);
      return name;
    }
    name.resize(name.size() * 2);
  }
}

} // namespace

TLauncherStart TLauncherStart::FromProcess() {
  TLauncherStart start;
  start.Executable = ModulePath();
  int count = 0;
  const std::unique_ptr<wchar_t*, TLocalFree> arguments(
      CommandLineToArgvW(GetCommandLineW(), &count));
  if (arguments && count > 1) start.MenuArgument = TPath(arguments.get()[1]);
  return start;
}
