/*
 * Appends both kinds of escape to the caller's text through one hex writer, with different minimum
 * digits.
 */
#include "codepage.h"

#include <cstdint>

namespace glyforge {
namespace {

void AppendHex(std::string& text, std::uint32_t value, int minDigits) {
  // Filled lowest digit first, so 0xA5 at four digits is stored 5, A, 0, 0; minDigits must not
  // exceed 8.
  char digits[8];
  int n = 0;
  do {
    digits[n++] = "0123456789ABCDEF"[value & 0xF];
    value >>= 4;
  } while (value != 0 || n < minDigits);
  while (n > 0)
    text += digits[--n];
}

} // namespace

void AppendCharacterEscape(std::string& text, char32_t c) {
  text += "<U+";
  AppendHex(text, c, 4);
  text += '>';
}

void AppendByteEscape(std::string& text, unsigned char byte) {
  text += "<0x";
  AppendHex(text, byte, 2);
  text += '>';
}

} // namespace glyforge
