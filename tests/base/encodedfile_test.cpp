// A menu file in each of its encodings through the INI engine: what is read
// and left alone comes back byte for byte, a write changes its own line only
// and keeps the encoding and its mark, hostile bytes read without a fault and
// are never lost, and the limits count what the encoding's program counts.
#include "base/bytetext.h"
#include "core/initext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/menudata.h"
#include "core/menufile.h"

namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

// UTF-16 LE bytes of the units as they stand, unpaired surrogates too.
std::string Le(std::u16string_view units) {
  std::string bytes;
  // Low byte first: u"é" (0x00E9) gives E9 00. It walks units and not characters, so a surrogate
  // pair gives four bytes and an unpaired surrogate its own two.
  for (const char16_t unit : units)
    bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  return bytes;
}

// The marks stand above the case tables because these strings are built at run time, in order of
// definition, and the tables join them in. Neither mark holds a zero byte, so a plain literal
// gives its full length; the cases with NULs need the s or sv suffix for that.
const std::string kUtf16Mark = "\xFF\xFE";
const std::string kUtf8Mark = "\xEF\xBB\xBF";

// Both names are UTF-8, whatever the file's encoding: "ソ" finds the section that stands as 83 5C
// in the Shift-JIS case, whose second byte is also the ASCII backslash.
struct TKey {
  std::string Section, Key;
};

// File and Rewritten are bytes in the file's own encoding, TitleRead is UTF-8. A rewritten line
// loses the blanks around its key and value: " Title = Café ✓ " becomes "Title=新しい", with its old
// line end.
struct TRoundTripCase {
  const char* Name;
  std::string File;
  TTextEncoding Encoding;
  std::vector<TKey> Keys; // every key of the file
  std::string TitleRead;
  std::string Rewritten; // the file after Title=新しい
};

// Mixed line ends, blanks and quotes, comments, a key outside any section.
const TRoundTripCase kRoundTripCases[] = {
    {"Shift-JIS",
     "; \x83\x81\x83\x6a\x83\x85\x81\x5b\r\nx=0\n[Form]\r\n Title = "
     "\x83\x81\x83\x6a\x83\x85\x81\x5b \r\n"
     "FontName=\"\x82\x6c\x82\x72 \"\r[\x83\x5c]\nCaption=&\x83\x5c\r\nHint=\xB1\xDD",
     TTextEncoding::ShiftJis,
     {{"Form", "Title"}, {"Form", "FontName"}, {"ソ", "Caption"}, {"ソ", "Hint"}},
     "メニュー",
     "; \x83\x81\x83\x6a\x83\x85\x81\x5b\r\nx=0\n[Form]\r\nTitle=\x90\x56\x82\xb5\x82\xa2\r\n"
     "FontName=\"\x82\x6c\x82\x72 \"\r[\x83\x5c]\nCaption=&\x83\x5c\r\nHint=\xB1\xDD"},
    {"UTF-8",
     "; メニュー\r\nx=0\n[Form]\r\n Title = Café ✓ \r\nFontName=\"ＭＳ "
     "\"\r[ソ]\nHint=\xF0\x9F\x98\x80",
     TTextEncoding::Utf8,
     {{"Form", "Title"}, {"Form", "FontName"}, {"ソ", "Hint"}},
     "Café ✓",
     "; メニュー\r\nx=0\n[Form]\r\nTitle=新しい\r\nFontName=\"ＭＳ "
     "\"\r[ソ]\nHint=\xF0\x9F\x98\x80"},
    {"UTF-8 with its mark",
     kUtf8Mark + "[Form]\r\nTitle=Café ✓\r\n[ソ]\r\nHint=\"é\"\r\n",
     TTextEncoding::Utf8Bom,
     {{"Form", "Title"}, {"ソ", "Hint"}},
     "Café ✓",
     kUtf8Mark + "[Form]\r\nTitle=新しい\r\n[ソ]\r\nHint=\"é\"\r\n"},
    {"UTF-16 LE",
     kUtf16Mark +
         Le(u"; \u30E1\r\n[Form]\n Title = Caf\u00E9 \u2713 \r\n[\u30BD]\rHint=\xD83D\xDE00\r\n"),
     TTextEncoding::Utf16Le,
     {{"Form", "Title"}, {"ソ", "Hint"}},
     "Café ✓",
     kUtf16Mark +
         Le(u"; \u30E1\r\n[Form]\nTitle=\u65B0\u3057\u3044\r\n[\u30BD]\rHint=\xD83D\xDE00\r\n")},
};

// GoogleTest finds this through the argument's namespace and prints the name for a failing case in
// place of the struct's raw bytes.
void PrintTo(const TRoundTripCase& c, std::ostream* out) {
  *out << c.Name;
}

class EncodedFile : public testing::TestWithParam<TRoundTripCase> {};

TEST_P(EncodedFile, LoadedAndLeftAloneIsTheSameFile) {
  const TRoundTripCase& c = GetParam();
  const TIniText text(c.File);
  EXPECT_EQ(text.Encoding(), c.Encoding);
  EXPECT_EQ(text.ReadString("Form", "Title", "<none>"), c.TitleRead);
  EXPECT_EQ(text.Bytes(), c.File);
}

// A value equal to the one read must leave its line as it stands. A line built anew would lose the
// blanks around Title and its value, or could lose the quotes that keep the trailing blank of
// FontName, and the byte comparison at the end would show it.
TEST_P(EncodedFile, ValuesWrittenAsTheyReadKeepTheirBytes) {
  const TRoundTripCase& c = GetParam();
  TIniText text(c.File);
  for (const TKey& key : c.Keys) {
    const std::string value = text.ReadString(key.Section, key.Key, "<none>");
    ASSERT_NE(value, "<none>") << key.Section << "/" << key.Key;
    EXPECT_TRUE(text.WriteString(key.Section, key.Key, value)) << key.Key;
  }
  EXPECT_EQ(text.Bytes(), c.File);
  EXPECT_EQ(text.Encoding(), c.Encoding);
}

TEST_P(EncodedFile, AChangedValueChangesItsLineOnly) {
  const TRoundTripCase& c = GetParam();
  TIniText text(c.File);
  ASSERT_TRUE(text.WriteString("Form", "Title", "新しい"));
  EXPECT_EQ(text.Bytes(), c.Rewritten);
  EXPECT_EQ(text.Encoding(), c.Encoding);
  // Parsed anew, the bytes alone must still tell the encoding; the object that wrote them already
  // knew it.
  const TIniText again(text.Bytes());
  EXPECT_EQ(again.Encoding(), c.Encoding);
  EXPECT_EQ(again.ReadString("Form", "Title", "<none>"), "新しい");
}

INSTANTIATE_TEST_SUITE_P(Cases, EncodedFile, testing::ValuesIn(kRoundTripCases));

// ---- Hostile bytes

struct THostileCase {
  const char* Name;
  std::string File;
  TKey Key;
  std::string Read;  // "<none>" for a key that is not there
  // A last line without an end gets CR LF before the new section, as after "j=1". The odd last
  // byte of a UTF-16 file stays last, behind the added text, so that the units before it keep
  // their pairing.
  std::string Added; // the file after a write of [New] k=v
};

// After a UTF-8 mark each byte that fits no character reads as one U+FFFD, so FF C0 AF gives
// three. An unpaired UTF-16 surrogate is kept instead, as three bytes: D800 reads as ED A0 80. A
// NUL ends the value read, though the bytes behind it stay in the file.
const THostileCase kHostileCases[] = {
    {"bytes that are no UTF-8 after a mark",
     kUtf8Mark + "[S]\r\nk=a\xFF\xC0\xAF\r\n",
     {"S", "k"},
     "a\uFFFD\uFFFD\uFFFD",
     kUtf8Mark + "[S]\r\nk=a\xFF\xC0\xAF\r\n[New]\r\nk=v\r\n"},
    {"a surrogate in UTF-8 form after a mark",
     kUtf8Mark + "[S]\r\nk=\xED\xA0\x80\r\n",
     {"S", "k"},
     "\uFFFD\uFFFD\uFFFD",
     kUtf8Mark + "[S]\r\nk=\xED\xA0\x80\r\n[New]\r\nk=v\r\n"},
    {"UTF-16 of odd length",
     kUtf16Mark + Le(u"[S]\r\nk=x\r\n") + "\x42",
     {"S", "k"},
     "x",
     kUtf16Mark + Le(u"[S]\r\nk=x\r\n[New]\r\nk=v\r\n") + "\x42"},
    {"unpaired surrogates",
     kUtf16Mark + Le(u"[S]\r\nk=\xD800"
                     u"a\xDC00\r\n"),
     {"S", "k"},
     "\xED\xA0\x80"
     "a\xED\xB0\x80",
     kUtf16Mark + Le(u"[S]\r\nk=\xD800"
                     u"a\xDC00\r\n[New]\r\nk=v\r\n")},
    {"a pair the wrong way round",
     kUtf16Mark + Le(u"[S]\r\nk=\xDC00\xD800\r\n"),
     {"S", "k"},
     "\xED\xB0\x80\xED\xA0\x80",
     kUtf16Mark + Le(u"[S]\r\nk=\xDC00\xD800\r\n[New]\r\nk=v\r\n")},
    {"a high surrogate before the line end",
     kUtf16Mark + Le(u"[S]\r\nk=\xD83D\r\nj=1"),
     {"S", "j"},
     "1",
     kUtf16Mark + Le(u"[S]\r\nk=\xD83D\r\nj=1\r\n[New]\r\nk=v\r\n")},
    {"only a UTF-8 mark", kUtf8Mark, {"S", "k"}, "<none>", kUtf8Mark + "[New]\r\nk=v\r\n"},
    {"only a UTF-16 mark", kUtf16Mark, {"S", "k"}, "<none>", kUtf16Mark + Le(u"[New]\r\nk=v\r\n")},
    {"a UTF-16 mark and one byte",
     kUtf16Mark + "\x5B",
     {"S", "k"},
     "<none>",
     kUtf16Mark + Le(u"[New]\r\nk=v\r\n") + "\x5B"},
    {"NUL characters in UTF-16",
     kUtf16Mark + Le(u"\0\r\n[S]\r\nk=a\0b\r\n"sv),
     {"S", "k"},
     "a",
     kUtf16Mark + Le(u"\0\r\n[S]\r\nk=a\0b\r\n[New]\r\nk=v\r\n"sv)},
    {"NUL characters in UTF-8",
     kUtf8Mark + "[S]\r\nk=é\0x\r\n"s,
     {"S", "k"},
     "é",
     kUtf8Mark + "[S]\r\nk=é\0x\r\n[New]\r\nk=v\r\n"s},
    {"a lone lead byte at the end",
     "[S]\r\nk=\x83\x41\x83",
     {"S", "k"},
     "ア\uFFFD",
     "[S]\r\nk=\x83\x41\x83\r\n[New]\r\nk=v\r\n"},
    {"a lead byte before a line end",
     "[S]\r\nk=\x83\r\nj=1\r\n",
     {"S", "j"},
     "1",
     "[S]\r\nk=\x83\r\nj=1\r\n[New]\r\nk=v\r\n"},
    {"undefined Shift-JIS pairs",
     "[S]\r\nk=\x85\x40\xEB\x9F\xFC\xFC\r\n",
     {"S", "k"},
     "\uFFFD\uFFFD\uFFFD",
     "[S]\r\nk=\x85\x40\xEB\x9F\xFC\xFC\r\n[New]\r\nk=v\r\n"},
    // Without a mark, bytes that are no UTF-8 are Shift-JIS, whatever they were.
    {"stray bytes in UTF-8 without a mark",
     "[S]\r\nk=\xC3\xA9\xFF\r\n",
     {"S", "k"},
     "ﾃｩ\uF8F3",
     "[S]\r\nk=\xC3\xA9\xFF\r\n[New]\r\nk=v\r\n"},
};

void PrintTo(const THostileCase& c, std::ostream* out) {
  *out << c.Name;
}

class HostileBytes : public testing::TestWithParam<THostileCase> {};

TEST_P(HostileBytes, ReadAndKeptWhole) {
  const THostileCase& c = GetParam();
  TIniText text(c.File);
  EXPECT_EQ(text.Bytes(), c.File);
  const std::string read = text.ReadString(c.Key.Section, c.Key.Key, "<none>");
  EXPECT_EQ(read, c.Read);
  // A missing key is not written back, as that would add it.
  if (read != "<none>") {
    // Written back as it reads, the value keeps the bytes it was read from.
    EXPECT_TRUE(text.WriteString(c.Key.Section, c.Key.Key, read));
    // U+FFFD put into bytes anew would be EF BF BD, so this holds only if the line kept its
    // original FF C0 AF.
    EXPECT_EQ(text.Bytes(), c.File);
  }
  // On the same object, so Added also depends on the write above having changed nothing.
  EXPECT_TRUE(text.WriteString("New", "k", "v"));
  EXPECT_EQ(text.Bytes(), c.Added);
  // The old key is read from a fresh parse: the added section must change neither the encoding
  // told from the bytes nor the old value.
  EXPECT_EQ(TIniText(text.Bytes()).ReadString(c.Key.Section, c.Key.Key, "<none>"), c.Read);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileBytes, testing::ValuesIn(kHostileCases));

// ---- Limits

std::string Times(int n, std::string_view piece) {
  // n counts pieces, not bytes: Times(15, "ゴ") is 45 bytes of UTF-8.
  std::string text;
  for (int i = 0; i < n; ++i)
    text += piece;
  return text;
}

// A read gives at most 1023 of what a Windows program's buffer counts: bytes
// of Shift-JIS, UTF-16 units of a Unicode file, never half a character there.
TEST(EncodedLimits, ValuesAreCutTo1023Units) {
  // U+1F600: four bytes of UTF-8 but two UTF-16 units. After 1021 letters it ends at 1023 and
  // stays; after 1022 it would end at 1024 and goes whole.
  const std::string face = "\xF0\x9F\x98\x80";
  const struct {
    const char* Name;
    std::string Mark;
    bool Utf16;
    // Already in the file's bytes, except that a UTF-16 case gives UTF-8 to be converted below.
    // Read is UTF-8 throughout.
    std::string Value;
    std::string Read;
  } cases[] = {
      {"Shift-JIS bytes", "", false, std::string(1100, 'x'), std::string(1023, 'x')},
      {"Shift-JIS, a character ending at 1023", "", false, std::string(1021, 'x') + "\x82\xA0z",
       std::string(1021, 'x') + "あ"},
      {"UTF-8 units, not bytes", kUtf8Mark, false, Times(1100, "é"), Times(1023, "é")},
      {"UTF-8 beyond U+FFFF ending at 1023", kUtf8Mark, false, std::string(1021, 'x') + face + "z",
       std::string(1021, 'x') + face},
      {"UTF-8 beyond U+FFFF across 1023", kUtf8Mark, false, std::string(1022, 'x') + face,
       std::string(1022, 'x')},
      {"UTF-8 without a mark", "", false, Times(1100, "あ"), Times(1023, "あ")},
      {"UTF-16 units", kUtf16Mark, true, Times(1100, "あ"), Times(1023, "あ")},
      {"UTF-16 beyond U+FFFF across 1023", kUtf16Mark, true, std::string(1022, 'x') + face,
       std::string(1022, 'x')},
      {"UTF-16 quotes go first", kUtf16Mark, true, Concat({"\"", Times(1023, "é"), "\""}),
       Times(1023, "é")},
  };
  for (const auto& c : cases) {
    const std::string text = "[S]\r\nk=" + c.Value + "\r\n";
    // The mark stays outside the conversion, being in its final bytes already. The ASCII around
    // the value is the same in Shift-JIS and UTF-8.
    const std::string file = c.Mark + (c.Utf16 ? Utf8ToUtf16Le(text) : text);
    const TIniText ini(file);
    EXPECT_EQ(ini.ReadString("S", "k", ""), c.Read) << c.Name;
  }
}

// The model's font name keeps 31 units of the file's encoding, from the file
// as from the editor.
TEST(EncodedLimits, FontNameKeeps31Units) {
  // Two units each: 15 of them make 30 and a 16th would reach 32. With an x in front, 15 pairs
  // fill the 31 exactly. The Shift-JIS case ends the same way, 15 two-byte characters being 30
  // bytes.
  const std::string face = "\xF0\x9F\x98\x80";
  const struct {
    const char* Name;
    std::string File;
    std::string FontName;
  } cases[] = {
      {"Shift-JIS", Concat({"[Form]\r\nFontName=", Times(20, "\x83\x53"), "\r\n"}),
       Times(15, "ゴ")},
      {"UTF-8", Concat({"[Form]\r\nFontName=", Times(40, "ゴ"), "\r\n"}), Times(31, "ゴ")},
      {"UTF-8 beyond U+FFFF", Concat({kUtf8Mark, "[Form]\r\nFontName=", Times(20, face), "\r\n"}),
       Times(15, face)},
      {"UTF-16",
       Concat(
           {kUtf16Mark, Utf8ToUtf16Le(Concat({"[Form]\r\nFontName=x", Times(20, face), "\r\n"}))}),
       Concat({"x", Times(15, face)})},
  };
  for (const auto& c : cases) {
    TMenuModel model;
    ReadIniFile(model, TIniText(c.File), "Tavrelix");
    EXPECT_EQ(model.Font.Name(), c.FontName) << c.Name;
  }
}

} // namespace
