/*
 * Writes lines as UTF-16 to a console and as code page 932 bytes to a redirected output, a choice
 * made once, at construction.
 */
#include "stdconsole.h"

#include "codepage.h"

namespace glyforge {

TStdConsole::TStdConsole() : out_(GetStdHandle(STD_OUTPUT_HANDLE)) {
  DWORD mode = 0;
  isConsole_ = GetConsoleMode(out_, &mode) != 0;
}

void TStdConsole::WriteLine(std::string_view cp932) {
  // A redirected output does not read the wide text, so the conversion is skipped and an empty
  // text passed.
  WriteLine(cp932, isConsole_ ? WideFromCp932(cp932) : std::wstring());
}

void TStdConsole::WriteLine(std::string_view cp932, const TPath& shown) {
  DWORD done = 0;
  if (isConsole_) {
    const std::wstring line = shown + L"\r\n";
    WriteConsoleW(out_, line.data(), static_cast<DWORD>(line.size()), &done, nullptr);
  } else {
    const std::string line = std::string(cp932) + "\r\n";
    WriteFile(out_, line.data(), static_cast<DWORD>(line.size()), &done, nullptr);
  }
}

TArgument MakeArgument(const wchar_t* argument) {
  TCp932Name name = Cp932Name(argument);
  return {std::move(name.text), argument, name.bytes};
}

} // namespace glyforge
