/*
 * Feeds small INI texts, given as raw bytes, to TIniText and compares what ReadString finds with
 * the value each row of a table expects. A row runs through one parameterised test, which builds
 * the text, reads one key and then checks that HasKey agrees. The rows fix how lines, names,
 * quotes, comments, NUL bytes and text encodings are understood. A separate test covers the length
 * limit on values, because its inputs are too long to write out. No state passes from one case to
 * the next.
 */
#include "core/initext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// File holds the bytes as they stand on disk, in whatever encoding the row is about, while
// Section, Key and Expected are UTF-8. These are std::string and not char pointers because some
// files hold NUL bytes.
struct TReadCase {
  const char* Name;
  std::string File;
  std::string Section, Key;
  std::string Expected; // "<default>" when the read must give the default
};

// Stands above kReadCases because its rows copy it: objects in one source file are initialised in
// the order they are defined. No row may expect this text as a real value, or the HasKey check
// would take it for a missing key.
const std::string kDefault = "<default>";

// Rows with a NUL need the s suffix, since a plain literal would end at the first NUL when it
// becomes a std::string. A literal is split after a hex escape when the next character is a hex
// digit: "\x40" followed directly by b would be read as one longer escape.
const TReadCase kReadCases[] = {
    {"plain", "[Form]\r\nTitle=Menu\r\n", "Form", "Title", "Menu"},
    {"names ignore ASCII case", "[fORM]\r\ntITLE=Menu\r\n", "Form", "TITLE", "Menu"},
    {"blanks around names and value", "  [ Form ]  \r\n \t Title \t=  a b \t\r\n", " Form ",
     "Title\t", "a b"},
    {"value holding =", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
    {"empty value is no default", "[S]\r\nk=\r\n", "S", "k", ""},
    {"blank value is empty", "[S]\r\nk=   \r\n", "S", "k", ""},
    {"double quotes", "[S]\r\nk=\"a b\"\r\n", "S", "k", "a b"},
    {"single quotes", "[S]\r\nk='a b'\r\n", "S", "k", "a b"},
    {"only one pair goes", "[S]\r\nk=\"\"a\"\"\r\n", "S", "k", "\"a\""},
    {"quotes keep inner blanks", "[S]\r\nk= \" a \" \r\n", "S", "k", " a "},
    {"two quotes make empty", "[S]\r\nk=\"\"\r\n", "S", "k", ""},
    {"lone quote stays", "[S]\r\nk=\"\r\n", "S", "k", "\""},
    {"unmatched quotes stay", "[S]\r\nk=\"a'\r\n", "S", "k", "\"a'"},
    {"quote inside stays", "[S]\r\nk=a\"b\r\n", "S", "k", "a\"b"},
    {"comment line", "[S]\r\n;k=1\r\n", "S", "k", kDefault},
    {"indented comment", "[S]\r\n  ;k=1\r\nk=2\r\n", "S", "k", "2"},
    {"semicolon in a value", "[S]\r\nk=a;b\r\n", "S", "k", "a;b"},
    {"first key wins", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
    {"first section wins", "[S]\r\nk=1\r\n[s]\r\nk=2\r\n", "S", "k", "1"},
    {"repeated section adds nothing", "[S]\r\na=1\r\n[S]\r\nb=2\r\n", "S", "b", kDefault},
    {"key of another section", "[S]\r\n[T]\r\nk=1\r\n", "S", "k", kDefault},
    {"key before any section", "k=1\r\n[S]\r\n", "S", "k", kDefault},
    {"line without = is no key", "[S]\r\nk\r\nk=1\r\n", "S", "k", "1"},
    {"header without ] is no header", "[S]\r\n[T\r\nk=1\r\n", "S", "k", "1"},
    {"header ends at its last ]", "[a]b]\r\nk=1\r\n", "a]b", "k", "1"},
    {"text after the header is ignored", "[S] junk\r\nk=1\r\n", "S", "k", "1"},
    {"empty key name", "[S]\r\n=1\r\n", "S", "", "1"},
    {"LF line ends", "[S]\nk=1\nj=2\n", "S", "j", "2"},
    {"CR line ends", "[S]\rk=1\rj=2\r", "S", "j", "2"},
    {"mixed line ends", "[S]\rk=1\nj=2\r\ni=3", "S", "i", "3"},
    {"LF CR is two line ends", "[S]\n\rk=1\n\r", "S", "k", "1"},
    {"last line without line end", "[S]\r\nk=last", "S", "k", "last"},
    {"NUL ends the value", "[S]\r\nk=a\0b\r\n"s, "S", "k", "a"},
    {"NUL elsewhere", "\0\0\r\n[S]\r\nk=1\r\n"s, "S", "k", "1"},
    {"missing section", "[S]\r\nk=1\r\n", "T", "k", kDefault},
    {"missing key", "[S]\r\nk=1\r\n", "S", "j", kDefault},
    {"empty file", "", "S", "k", kDefault},
    // Shift-JIS files: names and values are asked for and read as UTF-8, and
    // the second byte of a double-byte character may be "[", "]", "\" or a
    // letter without being one.
    {"trail byte ] in a section name", "[\x81\x5d]\r\nk=1\r\n", "‐", "k", "1"},
    {"trail byte [ in a section name", "[\x83\x5b]\r\nk=1\r\n", "ゼ", "k", "1"},
    {"trail byte \\ in a section name", "[\x83\x5c]\r\nk=1\r\n", "ソ", "k", "1"},
    // "[\x83]" is no header: the lead byte takes the "]", so k stays in [S].
    {"lead byte swallows the ]", "[S]\r\n[\x83]\r\nk=1\r\n", "S", "k", "1"},
    {"trail letters never fold", "[\x83\x41]\r\nk=A\r\n[\x83\x61]\r\nk=a\r\n", "ヂ", "k", "a"},
    {"trail letters never fold, other way", "[\x83\x61]\r\nk=a\r\n", "ア", "k", kDefault},
    {"ASCII after a double-byte character folds", "[\x83\x41x]\r\n\x83\x7a\x62=1\r\n", "アX", "ホB",
     "1"},
    {"double-byte key", "[S]\r\n\x95\x5c=\x83\x5c\r\n", "S", "表", "ソ"},
    {"half-width katakana are single bytes", "[S]\r\nk=\xB1\xDD\xA1\r\n", "S", "k", "ｱﾝ｡"},
    {"undefined pair reads as U+FFFD",
     "[S]\r\nk=a\x85\x40"
     "b\r\n",
     "S", "k", "a\uFFFDb"},
    {"name Shift-JIS cannot hold", "[S]\r\nk=1\r\n", "S", "é", kDefault},
    // Unicode files: their names fold only in ASCII letters too.
    {"UTF-8 file", "[Menü]\r\nTïtle=Café\r\n", "menü", "TïTLE", "Café"},
    {"UTF-8 letters never fold", "[é]\r\nk=1\r\n", "É", "k", kDefault},
    {"UTF-8 bytes that are no UTF-8", "\xEF\xBB\xBF[S]\r\nk=a\xC3\r\n", "S", "k", "a\uFFFD"},
    {"UTF-16 file", "\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\xAC\x20\x3D\xD8\x00\xDE\r\0\n\0"s, "S", "k",
     "€\U0001F600"},
    {"UTF-16 NUL ends the value", "\xFF\xFE[\0S\0]\0\n\0k\0=\0a\0\0\0b\0"s, "S", "k", "a"},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of TReadCase. A
// failing case then shows its name and not a dump of the struct's bytes.
void PrintTo(const TReadCase& c, std::ostream* out) {
  *out << c.Name;
}

class IniRead : public testing::TestWithParam<TReadCase> {};

TEST_P(IniRead, FindsTheValue) {
  const TReadCase& c = GetParam();
  // The text is const, so both lookups below have to work without changing it.
  const TIniText ini(c.File);
  EXPECT_EQ(ini.ReadString(c.Section, c.Key, kDefault), c.Expected) << c.Name;
  // A key is there exactly when its read gives no default.
  EXPECT_EQ(ini.HasKey(c.Section, c.Key), c.Expected != kDefault) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Cases, IniRead, testing::ValuesIn(kReadCases));

// The lengths lie just below, at and just above the limit, then far beyond it. The limit counts
// the bytes of the value alone, without the key and the "=".
TEST(IniRead, LongValuesAreCutTo1023Bytes) {
  for (std::size_t length : {1022u, 1023u, 1024u, 2000u, 70000u}) {
    std::string value(length, 'v');
    // A letter that varies with the position is put at every seventh byte, so a value cut at the
    // right length but read from the wrong place would not compare equal.
    for (std::size_t i = 0; i < length; i += 7)
      value[i] = static_cast<char>('a' + i % 26);
    const TIniText ini("[S]\r\nk=" + value + "\r\n");
    // For 1022 and 1023 bytes substr returns the whole value, so the same line also checks that
    // nothing is cut too early.
    EXPECT_EQ(ini.ReadString("S", "k", ""), value.substr(0, 1023)) << length;
  }
  // The quotes go first, then the cut.
  const TIniText quoted("[S]\r\nk=\"" + std::string(1023, 'q') + "\"\r\n");
  // The quoted value is 1025 bytes long. Cutting it first would leave the opening quote and 1022
  // letters, and that unmatched quote would stay in the result.
  EXPECT_EQ(quoted.ReadString("S", "k", ""), std::string(1023, 'q'));
}

} // namespace
