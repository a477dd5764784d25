// Integer text: how a text becomes a 32-bit number in the menu file and in the
// dialogs' numeric fields, and how numbers are written back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"

// After any leading blanks, either an optional "+" or "-" and decimal digits
// within the signed 32-bit range, or "$" and hexadecimal digits whose value fits
// in 32 bits, taken as a signed number. Nothing may follow; anything else
// (the empty text included) is not an integer.
std::optional<std::int32_t> ParseIntegerText(std::string_view text);

// The menu file's reading of an integer: a value longer than two characters
// beginning with "0x" or "0X" has those two replaced by "$" first.
std::optional<std::int32_t> ParseMenuInteger(std::string_view text);

// The conversion error of the numeric fields: "'%s' は整数ではありません".
class TConvertError : public TError {
public:
  explicit TConvertError(std::string_view text);
};

// ParseIntegerText, throwing TConvertError for a text that is not an integer.
std::int32_t StrToInt(std::string_view text);

// Decimal: "-" before a negative value, no "+" and no leading zeros.
std::string IntToStr(std::int32_t value);

// Upper-case hexadecimal of the unsigned value, zero-padded to at least
// minDigits digits.
std::string IntToHex(std::uint32_t value, int minDigits);

// A colour as the menu file stores it: "$" and at least six upper-case hex
// digits, e.g. "$0000FF", "$80000018".
std::string ColorToText(std::uint32_t color);
