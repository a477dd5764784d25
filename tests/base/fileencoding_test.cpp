// The menu file's encodings: how a file's bytes tell theirs, what each can
// hold and how its units count.
#include "base/fileencoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

// Bytes with NULs need the s suffix, or the string would end at its first zero.
struct TDetectCase {
  const char* Name;
  std::string Bytes;
  TTextEncoding Encoding;
};

// The mark decides first, even before bytes that contradict it. Without one, bytes that are valid
// UTF-8 and go beyond ASCII are UTF-8, and the rest, plain ASCII and the empty file among them, is
// Shift-JIS. One bad byte is enough: "Café" followed by FF is Shift-JIS as a whole.
const TDetectCase kDetectCases[] = {
    {"empty", "", TTextEncoding::ShiftJis},
    {"ASCII", "[Form]\r\nTitle=Menu\r\n", TTextEncoding::ShiftJis},
    {"ASCII with NULs", "a\0b\0"s, TTextEncoding::ShiftJis},
    {"Shift-JIS", "Title=\x83\x81\x83\x6a\x83\x85\x81\x5b", TTextEncoding::ShiftJis},
    {"Shift-JIS half-width katakana", "\xB1\xB2\xB3", TTextEncoding::ShiftJis},
    {"UTF-16 LE mark alone", "\xFF\xFE", TTextEncoding::Utf16Le},
    {"UTF-16 LE", "\xFF\xFE[\0S\0]\0"s, TTextEncoding::Utf16Le},
    {"UTF-16 LE of odd length", "\xFF\xFE\x41", TTextEncoding::Utf16Le},
    {"UTF-16 LE mark before a UTF-8 one", "\xFF\xFE\xEF\xBB\xBF", TTextEncoding::Utf16Le},
    {"UTF-16 without a mark", "[\0S\0]\0"s, TTextEncoding::ShiftJis},
    {"UTF-16 BE mark", "\xFE\xFF\0[\0S"s, TTextEncoding::ShiftJis},
    {"UTF-8 mark alone", "\xEF\xBB\xBF", TTextEncoding::Utf8Bom},
    {"UTF-8 mark and ASCII", "\xEF\xBB\xBF[S]", TTextEncoding::Utf8Bom},
    {"UTF-8 mark and bytes that are no UTF-8", "\xEF\xBB\xBFk=\xFF\x83\x41",
     TTextEncoding::Utf8Bom},
    {"UTF-8 mark cut short", "\xEF\xBB[S]", TTextEncoding::ShiftJis},
    {"UTF-8", "Title=Café ✓", TTextEncoding::Utf8},
    {"UTF-8 beyond U+FFFF", "\xF0\x9F\x98\x80", TTextEncoding::Utf8},
    {"UTF-8 after a NUL", "\0é"s, TTextEncoding::Utf8},
    // Bytes that are both: Shift-JIS "ﾃｽ" is UTF-8 "ý".
    {"Shift-JIS that is valid UTF-8", "\xC3\xBD", TTextEncoding::Utf8},
    {"UTF-8 with one stray byte", "Café\xFF", TTextEncoding::ShiftJis},
    {"UTF-8 cut inside a character", "\xE3\x81", TTextEncoding::ShiftJis},
    {"overlong UTF-8", "\xC0\xAF", TTextEncoding::ShiftJis},
    {"a surrogate in UTF-8 form", "\xED\xA0\x80", TTextEncoding::ShiftJis},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", TTextEncoding::ShiftJis},
};

void PrintTo(const TDetectCase& c, std::ostream* out) {
  *out << c.Name;
}

class Detect : public testing::TestWithParam<TDetectCase> {};

TEST_P(Detect, TellsTheEncodingByMarkThenByUtf8) {
  const TDetectCase& c = GetParam();
  EXPECT_EQ(DetectEncoding(c.Bytes), c.Encoding) << c.Name;
  // This ties the two functions together: the empty file can start with its mark only if
  // ByteOrderMark gives an empty one for Shift-JIS.
  EXPECT_TRUE(std::string_view(c.Bytes).starts_with(ByteOrderMark(c.Encoding))) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Detect, testing::ValuesIn(kDetectCases));

// ---- Limits and refusals by encoding

TEST(Encodings, FindUnstorableNamesTheFirstCharacter) {
  const struct {
    std::string Text;
    TTextEncoding Encoding;
    // Offset counts bytes of the UTF-8 text before the character: é in "Café" stands at 3, the
    // surrogate behind "é" at 2, as é takes two bytes.
    std::optional<TRefusedChar> Refused;
  } cases[] = {
      {"Café", TTextEncoding::ShiftJis, TRefusedChar{0xE9, 3}},
      {"Café", TTextEncoding::Utf8, std::nullopt},
      {"メニュー", TTextEncoding::ShiftJis, std::nullopt},
      {"a\xF0\x9F\x98\x80", TTextEncoding::ShiftJis, TRefusedChar{0x1F600, 1}},
      {"a\xF0\x9F\x98\x80", TTextEncoding::Utf8Bom, std::nullopt},
      // An unpaired surrogate is no UTF-8, but a unit UTF-16 holds.
      {"é\xED\xA0\x80", TTextEncoding::Utf8, TRefusedChar{0xD800, 2}},
      {"é\xED\xA0\x80", TTextEncoding::Utf8Bom, TRefusedChar{0xD800, 2}},
      {"é\xED\xA0\x80", TTextEncoding::Utf16Le, std::nullopt},
      {"\xED\xB0\x80", TTextEncoding::ShiftJis, TRefusedChar{0xDC00, 0}},
      {"plain", TTextEncoding::ShiftJis, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<TRefusedChar> refused = FindUnstorable(c.Text, c.Encoding);
    // ASSERT, because the lines below read both optionals once one is known to hold a value.
    ASSERT_EQ(refused.has_value(), c.Refused.has_value())
        << c.Text << " in encoding " << static_cast<int>(c.Encoding);
    if (refused) {
      EXPECT_EQ(refused->Char, c.Refused->Char) << c.Text;
      EXPECT_EQ(refused->Offset, c.Refused->Offset) << c.Text;
    }
  }
}

TEST(Encodings, CutToUnitsKeepsWholeCharacters) {
  const struct {
    std::string Text;
    TTextEncoding Encoding;
    // Counted in the encoding's own units: bytes for Shift-JIS, UTF-16 units for the others, UTF-8
    // included. So "あいう" cut to 5 in Shift-JIS keeps two characters of two bytes, and in UTF-8 a
    // limit of 2 keeps the same two.
    std::size_t Limit;
    // A character that would pass the limit goes whole. In "aé" to 2, é counts more than one
    // although Shift-JIS cannot hold it, so only "a" stays; a byte that is no UTF-8 counts one and
    // stays as it is.
    std::string Cut;
  } cases[] = {
      {"abc", TTextEncoding::ShiftJis, 2, "ab"},
      {"abc", TTextEncoding::Utf8, 0, ""},
      {"あいう", TTextEncoding::ShiftJis, 5, "あい"},        // two bytes each
      {"あいう", TTextEncoding::Utf8, 2, "あい"},            // one unit each
      {"ｱｲｳ", TTextEncoding::ShiftJis, 2, "ｱｲ"},             // one byte each
      {"a\xF0\x9F\x98\x80", TTextEncoding::Utf16Le, 2, "a"}, // never half a pair
      {"a\xF0\x9F\x98\x80", TTextEncoding::Utf8Bom, 3, "a\xF0\x9F\x98\x80"},
      {"aé", TTextEncoding::ShiftJis, 2, "a"},
      {"a\xFF"
       "b",
       TTextEncoding::Utf8, 2, "a\xFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CutToUnits(c.Text, c.Encoding, c.Limit), c.Cut)
        << c.Text << " in encoding " << static_cast<int>(c.Encoding) << " to " << c.Limit;
  }
}

// A whole file's text to be shown: without its mark, in its encoding, a
// byte that is no character shown as U+FFFD.
TEST(Encodings, DecodeFileTextReadsTheFileInItsEncoding) {
  const struct {
    std::string Bytes;
    std::string Text;
  } cases[] = {
      {"Title=\x83\x81\x83\x6a\x83\x85\x81\x5b", "Title=メニュー"},
      {"\xEF\xBB\xBF"
       "Café\xFF",
       "Café\uFFFD"},
      {"Café ✓", "Café ✓"},
      {"\xFF\xFE"
       "A\0\xE9\0"s,
       "Aé"},
      {"\xFF\xFE"
       "A\0B"s,
       "A\uFFFD"},
  };
  // The call gets no encoding, so it has to tell it from the bytes. FF after "Café" shows as
  // U+FFFD because the mark makes the file UTF-8; the odd byte at the end of the UTF-16 case shows
  // as one too and is not dropped.
  for (const auto& c : cases)
    EXPECT_EQ(DecodeFileText(c.Bytes), c.Text) << testing::PrintToString(c.Bytes);
}

} // namespace
