// Where the converter's texts go, and how its argument arrives.
#pragma once

#include "filepath.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace glyforge {

class TConsole {
public:
  virtual ~TConsole() = default;
  // Writes one line of code page 932 text and the platform's line end.
  virtual void WriteLine(std::string_view cp932) = 0;
  // Writes a line that holds file names, given twice: in code page 932 (the
  // escapes of codepage.h for what it cannot hold) for a code page 932
  // output, and in the platform's own characters for an output that shows
  // every character, so that the names are never cut down to the code page.
  virtual void WriteLine(std::string_view cp932, const TPath& shown) = 0;
};

// The command-line argument: the name in code page 932 for the name rules
// and the messages (see TCp932Name), and the name as typed, which opens the
// file and which an output that shows every character shows.
struct TArgument {
  // A name that code page 932 holds whole: the rules count its bytes.
  TArgument(std::string cp932, TPath typed)
      : text(std::move(cp932)), path(std::move(typed)), bytes(text.size()) {}
  TArgument(std::string cp932, TPath typed, std::size_t measured)
      : text(std::move(cp932)), path(std::move(typed)), bytes(measured) {}

  std::string text;
  TPath path;
  // What the name rules count (TCp932Name::bytes).
  std::size_t bytes;
};

} // namespace glyforge
