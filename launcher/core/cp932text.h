// Byte-level rules for code page 932 texts shared by the INI engine, the
// integer text and the path rule: which bytes are blanks, which start a
// double-byte character, and ASCII-only case folding.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A blank is a space or a tab.
constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The first byte of a double-byte character: $81-$9F and $E0-$FC. Its second
// byte may be any byte, "[", "]", "\" and ASCII letters included.
constexpr bool IsCp932LeadByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

std::string_view TrimBlanks(std::string_view text);
std::string_view TrimLeadingBlanks(std::string_view text);

// An upper-case copy in which only the single-byte letters "a" to "z" change;
// both bytes of a double-byte character stay as they are.
std::string UpperAscii(std::string_view text);

// The parts one after another, in a single allocation.
std::string Concat(std::initializer_list<std::string_view> parts);
