// GLYFORGE: turns a bitmap file into a one-image icon file beside it.
#include "glyforge.h"
#include "stdconsole.h"

#include <vector>

#ifdef _WIN32
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
  // DLLs loaded on demand come from the system folder only, never from the
  // program's own. Looked up: a Windows 7 without update KB2533623 lacks it.
  if (const auto set = reinterpret_cast<BOOL(WINAPI*)(DWORD)>(reinterpret_cast<void (*)()>(
          GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories"))))
    set(LOAD_LIBRARY_SEARCH_SYSTEM32);
  SetDllDirectoryW(L"");
  glyforge::TStdConsole console;
  std::vector<glyforge::TArgument> arguments;
  for (int i = 1; i < argc; ++i)
    arguments.push_back(glyforge::MakeArgument(argv[i]));
  return glyforge::RunGlyforge(arguments, console);
}
#else
int main(int argc, char** argv) {
  const bool utf8 = glyforge::LocaleIsUtf8();
  glyforge::TStdConsole console(utf8);
  std::vector<glyforge::TArgument> arguments;
  for (int i = 1; i < argc; ++i)
    arguments.push_back(glyforge::MakeArgument(argv[i], utf8));
  return glyforge::RunGlyforge(arguments, console);
}
#endif
