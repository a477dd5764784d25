// One line of INI text as the engine reads it: a section header, a key line,
// or any other (blank lines, comments, text without "="), with its name and
// value as offsets into the line; and how a read takes a stored value.
#pragma once

#include <cstddef>
#include <string_view>

struct TParsedLine {
  enum class TKind : unsigned char { Other, Section, Key } Kind = TKind::Other;
  std::size_t NameBegin = 0, NameLength = 0;   // trimmed of blanks
  std::size_t ValueBegin = 0, ValueLength = 0; // trimmed of blanks, for a key

  std::string_view Name(std::string_view line) const { return line.substr(NameBegin, NameLength); }
};

// What the line is. In Shift-JIS (dbcs) the second byte of a double-byte
// character may be "]"; in UTF-8 no byte of a longer character is ASCII.
TParsedLine ClassifyLine(std::string_view line, bool dbcs);

// A stored value as a read takes it: up to a NUL (the profile functions deal
// in C strings), without one pair of enclosing quotes.
std::string_view Unquoted(std::string_view stored);
