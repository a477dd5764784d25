/*
 * Pins down which texts count as 32-bit integers and how numbers are written as text. One table
 * drives both the parser that returns an empty optional and the one that throws, so the two cannot
 * come to differ unnoticed. Further tests cover the menu file's "0x" form, the error message, and
 * the way back from written numbers to their values.
 */
#include "core/inttext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TIntegerCase {
  const char* Text;
  std::optional<std::int32_t> Expected; // nullopt: not an integer
};

// Hexadecimal digits give the 32 bits of the value, so "$80000018" is 2147483672 - 4294967296 =
// -2147483624, whereas the decimal 2147483648 is out of range. Leading zeros do not count towards
// the size. Blanks may stand before the number but not after it or inside it, and a sign goes with
// decimal digits alone.
const TIntegerCase kIntegerCases[] = {
    {"0", 0},
    {"42", 42},
    {"+42", 42},
    {"-42", -42},
    {"-0", 0},
    {"007", 7},
    {"   12", 12},
    {"\t12", 12},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"$FF", 255},
    {"$ff", 255},
    {"$0", 0},
    {"$7FFFFFFF", 2147483647},
    {"$80000018", -2147483624},
    {"$FFFFFFFF", -1},
    {"$000000001", 1},
    {"$100000000", std::nullopt},
    {"  $10", 16},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"-$FF", std::nullopt},
    {"+$FF", std::nullopt},
    {"$ FF", std::nullopt},
    {"- 1", std::nullopt},
    {"12 ", std::nullopt},
    {"12a", std::nullopt},
    {"1.5", std::nullopt},
    {"$FG", std::nullopt},
    {"0x1F", std::nullopt}, // only the menu file knows "0x"
    {"True", std::nullopt},
    {"yes", std::nullopt},
    {"１２", std::nullopt}, // full-width digits are no digits
};

// Prints the text in quotes with control characters escaped, so that cases made of blanks or a tab
// can be told apart.
void PrintTo(const TIntegerCase& c, std::ostream* out) {
  *out << testing::PrintToString(std::string(c.Text));
}

class IntegerText : public testing::TestWithParam<TIntegerCase> {};

TEST_P(IntegerText, FollowsTheRule) {
  const TIntegerCase& c = GetParam();
  EXPECT_EQ(ParseIntegerText(c.Text), c.Expected);
  if (c.Expected) {
    EXPECT_EQ(StrToInt(c.Text), *c.Expected);
  } else {
    EXPECT_THROW(StrToInt(c.Text), TConvertError);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, IntegerText, testing::ValuesIn(kIntegerCases));

// The prefix counts at the very start: " 0x1F" fails although blanks before "$1F" would be
// accepted. "0x-1" becomes "$-1", which is no integer.
TEST(MenuInteger, TurnsALeading0xIntoADollar) {
  const TIntegerCase cases[] = {
      {"0x1F", 31},
      {"0X1f", 31},
      {"0xFFFFFFFF", -1},
      {"0x", std::nullopt},
      {"0X", std::nullopt},
      {"0x-1", std::nullopt},
      {" 0x1F", std::nullopt},
      {"00x1", std::nullopt},
      {"$1F", 31},
      {"17", 17},
      {"x1F", std::nullopt},
  };
  for (const TIntegerCase& c : cases)
    EXPECT_EQ(ParseMenuInteger(c.Text), c.Expected) << c.Text;
}

TEST(ConvertError, NamesTheText) {
  for (const std::string text : {"abc", "１２"}) {
    try {
      StrToInt(text);
      FAIL() << "no error for " << text;
    } catch (const TConvertError& error) {
      EXPECT_EQ(std::string(error.what()), "'" + text + "' は整数ではありません");
    }
  }
}

// The digit count of IntToHex is a minimum, so 0x12345678 keeps its eight digits when two are
// asked for. ColorToText pads to six in the same way.
TEST(NumberText, DecimalAndHexadecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-1), "-1");
  EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
  EXPECT_EQ(IntToStr(2147483647), "2147483647");
  EXPECT_EQ(IntToHex(0xAB, 4), "00AB");
  EXPECT_EQ(IntToHex(0x12345678, 2), "12345678");
  EXPECT_EQ(ColorToText(255), "$0000FF");
  EXPECT_EQ(ColorToText(0), "$000000");
  EXPECT_EQ(ColorToText(0x00ABCDEF), "$ABCDEF");
  EXPECT_EQ(ColorToText(0x80000018), "$80000018");
  EXPECT_EQ(ColorToText(0x1000000), "$1000000");
}

TEST(NumberText, EveryWrittenNumberReadsBack) {
  // The counter has 64 bits because its last step goes past INT32_MAX, which would overflow a
  // 32-bit one. The step of 268636163 gives 16 values spread over the whole range.
  for (std::int64_t v = INT32_MIN; v <= INT32_MAX; v += 65537 * 4099) {
    const auto value = static_cast<std::int32_t>(v);
    EXPECT_EQ(ParseIntegerText(IntToStr(value)), value);
    // Negative values go through their unsigned bits: INT32_MIN is written as "$80000000" and must
    // come back negative.
    EXPECT_EQ(ParseMenuInteger(ColorToText(static_cast<std::uint32_t>(value))), value);
  }
}

} // namespace
