// The one text conversion: UTF-8 and UTF-16 both ways losing nothing, code
// page 932 by Windows' table and never by a look-alike.
#include "base/textcodec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

// ---- UTF-8 and UTF-16

TEST(Utf16, ConvertsEveryCharacterAndKeepsUnpairedSurrogates) {
  const struct {
    const char* Name;
    std::string Utf8;
    std::u16string Units;
  } cases[] = {
      {"ASCII and NUL", "a\0b"s, u"a\0b"s},
      {"two and three bytes", "é€", u"\u00E9\u20AC"},
      {"beyond U+FFFF", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
      {"a high surrogate alone", "\xED\xA0\x80", u"\xD800"},
      {"a low surrogate alone", "\xED\xB0\x80", u"\xDC00"},
      {"a pair the wrong way round", "\xED\xB0\x80\xED\xA0\x80", u"\xDC00\xD800"},
      {"a high surrogate at the end", "x\xED\xA0\xBD", u"x\xD83D"},
  };
  for (const auto& c : cases) {
    const TUtf16String units(c.Units.begin(), c.Units.end());
    EXPECT_EQ(Utf16ToUtf8(units), c.Utf8) << c.Name;
    EXPECT_EQ(Utf8ToUtf16(c.Utf8), units) << c.Name;
    std::string bytes;
    for (const char16_t unit : c.Units)
      bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    EXPECT_EQ(Utf16LeToUtf8(bytes), c.Utf8) << c.Name;
    EXPECT_EQ(Utf8ToUtf16Le(c.Utf8), bytes) << c.Name;
  }
}

TEST(Utf16, BytesThatAreNoUtf8BecomeTheReplacementCharacter) {
  const std::pair<std::string, std::u16string> cases[] = {
      {"a\xFF"
       "b",
       u"a\uFFFDb"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // overlong
      {"\xE3\x81", u"\uFFFD\uFFFD"},                     // cut short
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
      {"\xE3\x81"
       "a",
       u"\uFFFD\uFFFDa"},
  };
  for (const auto& [utf8, units] : cases)
    EXPECT_EQ(Utf8ToUtf16(utf8), TUtf16String(units.begin(), units.end()))
        << testing::PrintToString(utf8);
}

TEST(Utf8, ValidOnlyByTheStandardsRules) {
  const struct {
    std::string Bytes;
    bool Valid;
    std::string Shown; // ValidUtf8
  } cases[] = {
      {"", true, ""},
      {"Café ✓ \xF0\x9F\x98\x80", true, "Café ✓ \xF0\x9F\x98\x80"},
      {"a\xFF", false, "a\uFFFD"},
      {"\xC3", false, "\uFFFD"},
      {"\xC0\x80", false, "\uFFFD\uFFFD"},
      {"\xED\xA0\x80", false, "\uFFFD\uFFFD\uFFFD"},
      {"\xEF\xBF\xBD", true, "\uFFFD"},
      {"\xF4\x8F\xBF\xBF", true, "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.Bytes), c.Valid) << testing::PrintToString(c.Bytes);
    EXPECT_EQ(ValidUtf8(c.Bytes), c.Shown) << testing::PrintToString(c.Bytes);
  }
}

TEST(Utf8, NextCharStepsOverWholeCharacters) {
  const std::string text = "a\xFF"
                           "é\xED\xA0\x80\xF0\x9F\x98\x80\xE3\x81";
  const std::pair<char32_t, std::size_t> expected[] = {
      {U'a', 1}, {0xFFFD, 2}, {0xE9, 4}, {0xD800, 7}, {0x1F600, 11}, {0xFFFD, 12}, {0xFFFD, 13}};
  std::size_t pos = 0;
  for (const auto& [c, next] : expected) {
    EXPECT_EQ(NextChar(text, pos), c);
    EXPECT_EQ(pos, next);
  }
  EXPECT_EQ(pos, text.size());
}

// ---- Code page 932

TEST(Cp932, ReadsAsWindowsTableDoes) {
  const std::pair<std::string, std::string> cases[] = {
      {"\x82\xA0\x83\x41\x88\x9F", "あア亜"},
      {"\\~", "\\~"}, // ASCII stays ASCII: no yen sign, no overline
      {"\xB1\xDF", "ｱﾟ"},
      {"\x81\x5F\x81\x60", "＼～"},
      // Where Windows differs from other Shift-JIS tables.
      {"\x81\x5C\x81\x7C\x81\x91\x81\x92\x81\xCA", "―－￠￡￢"},
      {"\x87\x40\x87\x8A", "①㈱"},  // NEC's row 13
      {"\xED\x40\xFA\x5C", "纊纊"}, // NEC's and IBM's copies of one kanji
      {"\xF0\x40", "\uE000"},       // the user-defined area
      {"\x80\xA0\xFD\xFE\xFF", "\u0080\uF8F0\uF8F1\uF8F2\uF8F3"},
      {"a\0b"s, "a\0b"s},
  };
  for (const auto& [bytes, text] : cases)
    EXPECT_EQ(Cp932ToUtf8(bytes), text) << testing::PrintToString(bytes);
}

TEST(Cp932, BytesThatAreNoCharacterReadAsTheReplacementCharacter) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\x85\x40"
       "b",
       "a\uFFFD"
       "b"}, // a pair the table leaves empty
      {"\xEB\x9F\xFC\xFC", "\uFFFD\uFFFD"},
      {"a\x83", "a\uFFFD"},       // a lead byte at the end
      {"\x83\r\n", "\uFFFD\r\n"}, // a lead byte before a line end
      {"\x81\x7F", "\uFFFD\x7F"}, // no second byte is $7F
      {"\x81\x30", "\uFFFD"
                   "0"},
  };
  for (const auto& [bytes, text] : cases)
    EXPECT_EQ(Cp932ToUtf8(bytes), text) << testing::PrintToString(bytes);
}

struct TEncodeCase {
  const char* Text;
  std::string Bytes; // when every character has a place
  std::optional<TRefusedChar> Refused;
};

const TEncodeCase kEncodeCases[] = {
    {"メニュー", "\x83\x81\x83\x6a\x83\x85\x81\x5b", std::nullopt},
    {"ｱﾝ", "\xB1\xDD", std::nullopt},
    {"C:\\dir", "C:\\dir", std::nullopt},
    {"＼～", "\x81\x5F\x81\x60", std::nullopt},
    {"―－￠", "\x81\x5C\x81\x7C\x81\x91", std::nullopt},
    {"\u0080\uF8F0\uF8F3\uE000", "\x80\xA0\xFF\xF0\x40", std::nullopt},
    // A character with two or three places takes the one Windows writes: the
    // first outside NEC's selection of IBM's kanji ($ED, $EE), else the first.
    {"￢∵≒", "\x81\xCA\x81\xE6\x81\xE0", std::nullopt},
    {"Ⅰ㈱", "\x87\x54\x87\x8A", std::nullopt},
    {"ⅰ纊", "\xFA\x40\xFA\x5C", std::nullopt},
    // No look-alikes: each of these has one elsewhere that a best fit would take.
    {"Café ✓", "", TRefusedChar{0xE9, 3}},
    {"OK ✓", "", TRefusedChar{0x2713, 3}},
    {"C:¥dir", "", TRefusedChar{0xA5, 2}},
    {"a〜b", "", TRefusedChar{0x301C, 1}},
    {"1−2", "", TRefusedChar{0x2212, 1}},
    {"5¢", "", TRefusedChar{0xA2, 1}},
    {"—", "", TRefusedChar{0x2014, 0}},
    {"‖", "", TRefusedChar{0x2016, 0}},
    {"¬", "", TRefusedChar{0xAC, 0}},
    {"a\xF0\x9F\x98\x80", "", TRefusedChar{0x1F600, 1}},
    {"\xED\xA0\x80", "", TRefusedChar{0xD800, 0}},
    {"ab\xFF", "", TRefusedChar{0xFFFD, 2}},
    {"\uFFFD", "", TRefusedChar{0xFFFD, 0}},
};

TEST(Cp932, WritesEachCharactersOwnPlaceOrRefusesIt) {
  for (const TEncodeCase& c : kEncodeCases) {
    const TCp932Result result = Utf8ToCp932(c.Text);
    EXPECT_EQ(result.Bytes, c.Bytes) << c.Text;
    ASSERT_EQ(result.Refused.has_value(), c.Refused.has_value()) << c.Text;
    if (c.Refused) {
      EXPECT_EQ(result.Refused->Char, c.Refused->Char) << c.Text;
      EXPECT_EQ(result.Refused->Offset, c.Refused->Offset) << c.Text;
    } else {
      EXPECT_EQ(Cp932ToUtf8(result.Bytes), c.Text);
    }
  }
}

// Every character of the table goes back to bytes that read as it: its own,
// or for a character with several places the ones Windows writes.
TEST(Cp932, EveryCharacterOfTheTableGoesBack) {
  std::vector<std::string> places;
  for (int b = 0; b <= 0xFF; ++b) {
    const char c = static_cast<char>(b);
    if (!IsCp932LeadByte(c)) places.emplace_back(1, c);
    for (int trail = 0x40; IsCp932LeadByte(c) && trail <= 0xFC; ++trail)
      places.push_back({c, static_cast<char>(trail)});
  }
  int characters = 0;
  for (const std::string& bytes : places) {
    const std::string text = Cp932ToUtf8(bytes);
    if (text.find("\uFFFD") != std::string::npos) continue; // no character there
    ++characters;
    const TCp932Result back = Utf8ToCp932(text);
    ASSERT_FALSE(back.Refused) << testing::PrintToString(bytes);
    EXPECT_EQ(Cp932ToUtf8(back.Bytes), text) << testing::PrintToString(bytes);
    std::size_t pos = 0;
    EXPECT_EQ(Cp932Width(NextChar(text, pos)), back.Bytes.size()) << testing::PrintToString(bytes);
  }
  // The table is there at all: code page 932 has 9800 places, the
  // user-defined area's 1880 among them.
  EXPECT_EQ(characters, 9800);
}

} // namespace
