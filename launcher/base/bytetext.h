// Byte-level rules for texts whose structure is ASCII (UTF-8 texts, and the
// INI engine's lines in every encoding): ASCII alone, Shift-JIS's lead bytes,
// blanks, ASCII-only case folding and joining texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Whether every byte is below $80: such a text reads the same in every
// encoding but UTF-16.
constexpr bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The first byte of a double-byte character: $81-$9F and $E0-$FC. Its second
// byte may be any byte, "[", "]", "\" and ASCII letters included.
constexpr bool IsCp932LeadByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// A blank is a space or a tab.
constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text);
std::string_view TrimLeadingBlanks(std::string_view text);

// An upper-case copy in which only the letters "a" to "z" change. In UTF-8 no
// byte of a longer character is an ASCII letter.
std::string UpperAscii(std::string_view text);
// The same for Shift-JIS bytes: the second byte of a double-byte character
// may be an ASCII letter and keeps its value.
std::string UpperAsciiCp932(std::string_view text);

// The parts one after another, in a single allocation.
std::string Concat(std::initializer_list<std::string_view> parts);
