// GLYFORGE: turns a bitmap file into a one-image icon file beside it.
#include "glyforge.h"
#include "stdconsole.h"

#include <vector>

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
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
