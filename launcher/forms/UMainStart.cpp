// Where the running launcher starts from: its executable and command line.
#include "forms/UMain.h"

#include "toolkit/systemdll.h"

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

// Whether anything follows the program's name on the command line. The name
// ends at the closing quote when it begins with one, else at the first blank.
bool HasArguments(const wchar_t* line) {
  if (*line == L'"') {
    ++line;
    while (*line && *line != L'"')
      ++line;
    if (*line) ++line;
  } else {
    while (*line && *line != L' ' && *line != L'\t')
      ++line;
  }
  while (*line == L' ' || *line == L'\t')
    ++line;
  return *line != L'\0';
}

// The user's UI language as a locale name; empty when the system cannot say.
// The name function is looked up: kernel32 of every supported system has it,
// and a missing one costs only the menu file of the language.
std::string UiLanguageName() {
  using TLcidToLocaleName = int(WINAPI*)(LCID, LPWSTR, int, DWORD);
  try {
    const auto toName = SystemFunction<TLcidToLocaleName>(L"kernel32.dll", "LCIDToLocaleName");
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    if (toName(locale, name, LOCALE_NAME_MAX_LENGTH, 0) <= 0) return {};
    return Narrow(name);
  } catch (const std::exception&) {
    return {};
  }
}

} // namespace

TLauncherStart TLauncherStart::FromProcess() {
  TLauncherStart start;
  start.Executable = ModulePath();
  start.UiLanguage = UiLanguageName();
  // The shell's own splitting, loaded only when there is something to split:
  // a start from the disc's autorun or a double-click has no arguments.
  const wchar_t* const line = GetCommandLineW();
  if (!HasArguments(line)) return start;
  const auto split =
      SystemFunction<LPWSTR*(WINAPI*)(LPCWSTR, int*)>(L"shell32.dll", "CommandLineToArgvW");
  int count = 0;
  const std::unique_ptr<wchar_t*, TLocalFree> arguments(split(line, &count));
  if (arguments && count > 1) start.MenuArgument = TPath(arguments.get()[1]);
  return start;
}
