// Where the converter's texts go, and how its argument arrives.
#pragma once

#include "filepath.h"

#include <string>
#include <string_view>

namespace glyforge {

class TConsole {
public:
  virtual ~TConsole() = default;
  // Writes one line of code page 932 text and the platform's line end.
  virtual void WriteLine(std::string_view cp932) = 0;
};

// The command-line argument twice: as code page 932 bytes for the name rules
// and the messages, and as the path that opens the file.
struct TArgument {
  std::string text;
  TPath path;
};

} // namespace glyforge
