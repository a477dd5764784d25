// The program's own console and argument, one implementation per platform.
#pragma once

#include "console.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace glyforge {

#ifdef _WIN32

// A console gets the texts through the wide call, readable whatever its code
// page, and the names as typed; a redirected output gets the code page 932
// bytes.
class TStdConsole final : public TConsole {
public:
  TStdConsole();
  void WriteLine(std::string_view cp932) override;
  void WriteLine(std::string_view cp932, const TPath& shown) override;

private:
  HANDLE out_;
  bool isConsole_;
};

TArgument MakeArgument(const wchar_t* argument);

#elif defined(GLYFORGE_DOS)

// DOS/V shows code page 932 bytes as they stand, so every line goes out as
// those bytes, with CR LF, to standard output, which the shell may redirect.
class TStdConsole final : public TConsole {
public:
  void WriteLine(std::string_view cp932) override;
  void WriteLine(std::string_view cp932, const TPath& shown) override;
};

// A word of the command tail: code page 932 bytes as typed, taken as they are.
TArgument MakeArgument(std::string word);

#else

// Texts go out in UTF-8 when the locale's character set is UTF-8, names
// then as typed; otherwise everything goes out as code page 932 bytes.
class TStdConsole final : public TConsole {
public:
  explicit TStdConsole(bool utf8) : utf8_(utf8) {}
  void WriteLine(std::string_view cp932) override;
  void WriteLine(std::string_view cp932, const TPath& shown) override;

private:
  bool utf8_;
};

// In a UTF-8 locale the argument's text is its code page 932 form, so the
// name rules count a Japanese character as 2 bytes, as on Windows; in any
// other locale its bytes are taken as code page 932 bytes.
TArgument MakeArgument(const char* argument, bool utf8);

// Whether the locale the environment chooses has UTF-8 as its character set.
bool LocaleIsUtf8();

#endif

} // namespace glyforge
