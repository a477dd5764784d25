/*
 * Converts between text and 32-bit integers. ParseMenuInteger rewrites a 0x prefix and hands on to
 * ParseIntegerText, which picks hexadecimal or decimal by the first character after the blanks.
 * Bad input comes back as an empty optional, and StrToInt alone turns that into an exception.
 */
#include "core/inttext.h"

#include <utility>

#include "base/bytetext.h"

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::int32_t> ParseHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    // Checked after every digit, so value is at most 0xFFFFFFFF before the next multiplication and
    // the 64-bit sum cannot wrap, however long the text.
    if (value > 0xFFFFFFFFu) return std::nullopt; // leading zeros never get here
  }
  // The bits are kept, not the magnitude: "$FFFFFFFF" gives -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // The magnitude may reach 2^31 for a negative number.
  const std::uint64_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > limit) return std::nullopt;
  }
  // Widened to signed 64 bits first, since 2147483648 fits a signed 32-bit number only once it is
  // negated.
  const auto magnitude = static_cast<std::int64_t>(value);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

std::optional<std::int32_t> ParseIntegerText(std::string_view text) {
  text = TrimLeadingBlanks(text);
  if (!text.empty() && text[0] == '$') return ParseHex(text.substr(1));
  return ParseDecimal(text);
}

std::optional<std::int32_t> ParseMenuInteger(std::string_view text) {
  // The prefix counts only at the very start: " 0x10" goes on unchanged and fails as decimal at
  // the x.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return ParseIntegerText(Concat({"$", text.substr(2)}));
  }
  return ParseIntegerText(text);
}

TConvertError::TConvertError(std::string_view text)
    : TError(Concat({"'", text, "' は整数ではありません"})) {}

std::int32_t StrToInt(std::string_view text) {
  if (const auto value = ParseIntegerText(text)) return *value;
  throw TConvertError(text);
}

std::string IntToStr(std::int32_t value) {
  return std::to_string(value);
}

std::string IntToHex(std::uint32_t value, int minDigits) {
  // By hand: the C library's formatted output would bring its whole
  // formatting engine, floating point included, into the programs.
  std::string digits;
  // Runs at least once, so that zero gives "0" and not an empty text.
  do {
    digits.insert(digits.begin(), "0123456789ABCDEF"[value % 16]);
    value /= 16;
  } while (value != 0);
  // A negative minDigits compares as less than the size here and pads nothing.
  if (std::cmp_less(digits.size(), minDigits)) digits.insert(0, minDigits - digits.size(), '0');
  return digits;
}

std::string ColorToText(std::uint32_t color) {
  return Concat({"$", IntToHex(color, 6)});
}
