/*
 * Writes each line to standard output as UTF-8 or as the code page 932 bytes given, by the utf8_
 * flag, and pairs each command-line argument's converted name with the path as typed.
 */
#include "stdconsole.h"

#include "codepage.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <langinfo.h>

namespace glyforge {
namespace {

void Put(std::string line) {
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

} // namespace

void TStdConsole::WriteLine(std::string_view cp932) {
  Put(utf8_ ? Utf8FromCp932(cp932) : std::string(cp932));
}

void TStdConsole::WriteLine(std::string_view cp932, const TPath& shown) {
  Put(utf8_ ? Utf8Shown(shown) : std::string(cp932));
}

TArgument MakeArgument(const char* argument, bool utf8) {
  TCp932Name name = utf8 ? Cp932NameFromUtf8(argument) : Cp932NameFromBytes(argument);
  return {std::move(name.text), argument, name.bytes};
}

bool LocaleIsUtf8() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) return false;
  const char* codeset = nl_langinfo(CODESET);
  const bool utf8 = std::strcmp(codeset, "UTF-8") == 0;
  // The comparison comes before this call because another setlocale may overwrite the string that
  // codeset points to.
  std::setlocale(LC_CTYPE, "C");
  return utf8;
}

} // namespace glyforge
