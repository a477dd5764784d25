/*
 * Sends each text to stdout as one flushed line and pairs an argument's converted text with its
 * untouched original.
 */
#include "stdconsole.h"

#include "codepage.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <langinfo.h>

namespace glyforge {

void TStdConsole::WriteLine(std::string_view cp932) {
  std::string line = utf8_ ? Utf8FromCp932(cp932) : std::string(cp932);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

TArgument MakeArgument(const char* argument, bool utf8) {
  return {utf8 ? Cp932FromUtf8(argument) : std::string(argument), argument};
}

bool LocaleIsUtf8() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) return false;
  const char* codeset = nl_langinfo(CODESET);
  // The comparison comes before the reset: another setlocale call may overwrite the string that
  // codeset points to.
  const bool utf8 = std::strcmp(codeset, "UTF-8") == 0;
  std::setlocale(LC_CTYPE, "C");
  return utf8;
}

} // namespace glyforge
