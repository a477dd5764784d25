/*
 * Writes each line with its CR LF in one call, by a route the constructor fixes for the object's
 * lifetime.
 */
#include "stdconsole.h"

#include "codepage.h"

namespace glyforge {

TStdConsole::TStdConsole() : out_(GetStdHandle(STD_OUTPUT_HANDLE)) {
  DWORD mode = 0;
  // GetConsoleMode fails for a file or pipe, so redirected output takes the WriteFile branch.
  isConsole_ = GetConsoleMode(out_, &mode) != 0;
}

void TStdConsole::WriteLine(std::string_view cp932) {
  DWORD done = 0;
  if (isConsole_) {
    const std::wstring line = WideFromCp932(cp932) + L"\r\n";
    WriteConsoleW(out_, line.data(), static_cast<DWORD>(line.size()), &done, nullptr);
  } else {
    const std::string line = std::string(cp932) + "\r\n";
    WriteFile(out_, line.data(), static_cast<DWORD>(line.size()), &done, nullptr);
  }
}

TArgument MakeArgument(const wchar_t* argument) {
  return {Cp932FromWide(argument), argument};
}

} // namespace glyforge
