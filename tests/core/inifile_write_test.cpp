/*
 * Checks what TIniText::WriteString does to the bytes of a text. One table applies lists of writes
 * and compares the whole text afterwards, so a change to an untouched line shows as well. A second
 * table makes one write per row and also checks the returned flag and the encoding the text ends
 * up in. The last test compares many random writes on one long-lived object with the same writes
 * made on a freshly loaded text each time, which guards whatever the object keeps between writes.
 */
#include "core/initext.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// The three arguments of one WriteString call, in its order. They are meant as UTF-8, though some
// cases pass bytes that are not valid UTF-8 to see how they are handled.
struct TWrite {
  std::string Section, Key, Value;
};

struct TWriteCase {
  const char* Name;
  std::string Before;
  // Applied in order to the same object, so a later write meets the lines an earlier one made.
  std::vector<TWrite> Writes;
  std::string After;
};

// A changed line keeps its line end and the file's spelling of the key, while an added line ends
// in CR LF even in an LF or CR file. Some results follow from reading the new line back. Writing
// key "k=x" with value v gives the line "k=x=v", which is key k with value "x=v", so the next
// write to k replaces it. The line ";k=v" is a comment, so a second write to ";k" finds no key and
// adds another line above it.
const TWriteCase kWriteCases[] = {
    {"new file", "", {{"S", "k", "v"}}, "[S]\r\nk=v\r\n"},
    {"replace keeps the file's key name and line end",
     "[s]\nTITLE = old\nx=1\n",
     {{"S", "Title", "new"}},
     "[s]\nTITLE=new\nx=1\n"},
    {"replace drops the blanks before the key",
     "[S]\r\n  k = 1\r\n",
     {{"S", "k", "2"}},
     "[S]\r\nk=2\r\n"},
    {"replace with an empty value", "[S]\r\nk=1\r\n", {{"S", "k", ""}}, "[S]\r\nk=\r\n"},
    {"new key after the last key line, before comments and blank lines",
     "[S]\r\na=1\r\n; note\r\n\r\n[T]\r\nb=2\r\n",
     {{"S", "c", "3"}},
     "[S]\r\na=1\r\nc=3\r\n; note\r\n\r\n[T]\r\nb=2\r\n"},
    {"new key in a section without keys",
     "[S]\r\n; note\r\n[T]\r\n",
     {{"S", "c", "3"}},
     "[S]\r\nc=3\r\n; note\r\n[T]\r\n"},
    {"keys follow one another in the order written",
     "[S]\r\n[T]\r\n",
     {{"S", "a", "1"}, {"S", "b", "2"}, {"T", "c", "3"}, {"S", "c", "4"}},
     "[S]\r\na=1\r\nb=2\r\nc=4\r\n[T]\r\nc=3\r\n"},
    {"new key after a last line without line end",
     "[S]\r\na=1",
     {{"S", "b", "2"}},
     "[S]\r\na=1\r\nb=2\r\n"},
    {"new section at the end", "[S]\r\na=1\r\n", {{"T", "b", "2"}}, "[S]\r\na=1\r\n[T]\r\nb=2\r\n"},
    {"new section after a last line without line end",
     "; only a comment",
     {{"T", "b", "2"}},
     "; only a comment\r\n[T]\r\nb=2\r\n"},
    {"new section keeps an LF file's own line ends", "a\n", {{"T", "b", "2"}}, "a\n[T]\r\nb=2\r\n"},
    {"CR-only file",
     "[S]\ra=1\rb=2\r",
     {{"S", "a", "9"}, {"S", "c", "3"}},
     "[S]\ra=9\rb=2\rc=3\r\n"},
    {"first of repeated keys", "[S]\r\na=1\r\na=2\r\n", {{"S", "A", "9"}}, "[S]\r\na=9\r\na=2\r\n"},
    {"first of repeated sections",
     "[S]\r\na=1\r\n[T]\r\n[S]\r\nb=1\r\n",
     {{"S", "b", "5"}},
     "[S]\r\na=1\r\nb=5\r\n[T]\r\n[S]\r\nb=1\r\n"},
    {"lines before the first section stay",
     "x=0\r\n\r\n[S]\r\n",
     {{"S", "x", "1"}},
     "x=0\r\n\r\n[S]\r\nx=1\r\n"},
    {"NUL bytes and unknown lines stay",
     "\0junk\r\n[S]\r\nodd line\r\na=1\0\r\n[U]\r\nz\0=\0\r\n"s,
     {{"S", "a", "2"}, {"S", "b", "3"}},
     "\0junk\r\n[S]\r\nodd line\r\na=2\r\nb=3\r\n[U]\r\nz\0=\0\r\n"s},
    {"double-byte section names",
     "[\x83\x41]\r\nk=1\r\n",
     {{"ヂ", "k", "2"}},
     "[\x83\x41]\r\nk=1\r\n[\x83\x61]\r\nk=2\r\n"},
    {"value with a line break becomes lines of its own",
     "[S]\r\n",
     {{"S", "a", "x\r\nb=1"}, {"S", "b", "2"}},
     "[S]\r\na=x\r\nb=2\r\n"},
    {"key name holding =", "[S]\r\n", {{"S", "k=x", "v"}, {"S", "k", "w"}}, "[S]\r\nk=w\r\n"},
    {"key name opening a comment",
     "[S]\r\n",
     {{"S", ";k", "v"}, {"S", ";k", "w"}},
     "[S]\r\n;k=w\r\n;k=v\r\n"},
};

void PrintTo(const TWriteCase& c, std::ostream* out) {
  *out << c.Name;
}

class IniWrite : public testing::TestWithParam<TWriteCase> {};

// The result of WriteString is not looked at here. A refused write would show up as a difference
// in the bytes, since each write in the table is expected to take effect.
TEST_P(IniWrite, ChangesOnlyItsLines) {
  const TWriteCase& c = GetParam();
  // One object serves all writes of the row. Where a line was added or grew, the next write must
  // still find its place, as in the row that writes to S, S, T and then S again.
  TIniText ini(c.Before);
  for (const TWrite& w : c.Writes)
    ini.WriteString(w.Section, w.Key, w.Value);
  EXPECT_EQ(ini.Bytes(), c.After) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Cases, IniWrite, testing::ValuesIn(kWriteCases));

// A write in each encoding: what it takes, what it refuses (changing nothing),
// and how the text's encoding follows its bytes.
struct TEncodedWriteCase {
  const char* Name;
  std::string Before;
  TWrite Write;
  // What WriteString must return. Where it is false, After repeats Before byte for byte.
  bool Written;
  std::string After;
  // The encoding after the write, not the one the text was loaded with. Text that is pure ASCII
  // counts as ShiftJis.
  TTextEncoding Encoding;
};

// The text "[S]", "k=A" in UTF-16 with the low byte first, after its two-byte mark. It must be
// defined before the table, whose rows copy it and append to it.
const std::string kUtf16Before = "\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0A\0\r\0\n\0"s;

// Without a mark the encoding is judged from the bytes, so a write can change how the other lines
// read. In the refused row with m=C3 BD, the bytes 83 41 of k are what keeps the text Shift-JIS.
// Replacing them with x would leave C3 BD as valid UTF-8, and m would turn from "ﾃｽ" into "ý". In
// the UTF-16 row with two surrogates, ED A0 BD is D83D and ED B8 80 is DE00, which together form
// U+1F600, stored as 3D D8 00 DE.
const TEncodedWriteCase kEncodedWriteCases[] = {
    {"Shift-JIS refuses a character it has no place for",
     "[S]\r\nk=\x83\x41\r\n",
     {"S", "k", "Café"},
     false,
     "[S]\r\nk=\x83\x41\r\n",
     TTextEncoding::ShiftJis},
    {"Shift-JIS refuses the yen sign, never writing a backslash",
     "[S]\r\nk=\x83\x41\r\n",
     {"S", "k", "C:¥dir"},
     false,
     "[S]\r\nk=\x83\x41\r\n",
     TTextEncoding::ShiftJis},
    {"Shift-JIS refuses a name it cannot hold",
     "[S]\r\nk=\x83\x41\r\n",
     {"Ménu", "k", "1"},
     false,
     "[S]\r\nk=\x83\x41\r\n",
     TTextEncoding::ShiftJis},
    {"Shift-JIS writes its own bytes",
     "[S]\r\nk=1\r\n",
     {"S", "k", "テスト～"},
     true,
     "[S]\r\nk=\x83\x65\x83\x58\x83\x67\x81\x60\r\n",
     TTextEncoding::ShiftJis},
    {"an ASCII text turns UTF-8 for a character Shift-JIS has no place for",
     "[S]\r\nk=1\r\n",
     {"S", "k", "Café"},
     true,
     "[S]\r\nk=Café\r\n",
     TTextEncoding::Utf8},
    {"an empty text too", "", {"S", "k", "✓"}, true, "[S]\r\nk=✓\r\n", TTextEncoding::Utf8},
    // "ﾃｽ" is C3 BD in Shift-JIS, which UTF-8 reads as "ý".
    {"an ASCII text turns UTF-8 for Shift-JIS bytes that would read as UTF-8",
     "[S]\r\nk=1\r\n",
     {"S", "k", "ﾃｽ"},
     true,
     "[S]\r\nk=ﾃｽ\r\n",
     TTextEncoding::Utf8},
    {"such bytes are Shift-JIS where another line keeps the file Shift-JIS",
     "[S]\r\nk=1\r\nm=\x83\x41\r\n",
     {"S", "k", "ﾃｽ"},
     true,
     "[S]\r\nk=\xC3\xBD\r\nm=\x83\x41\r\n",
     TTextEncoding::ShiftJis},
    {"a write that would leave the rest reading as UTF-8 is refused",
     "[S]\r\nk=\x83\x41\r\nm=\xC3\xBD\r\n",
     {"S", "k", "x"},
     false,
     "[S]\r\nk=\x83\x41\r\nm=\xC3\xBD\r\n",
     TTextEncoding::ShiftJis},
    {"a UTF-8 text left with ASCII alone is Shift-JIS again",
     "[S]\r\nk=é\r\n",
     {"S", "k", "e"},
     true,
     "[S]\r\nk=e\r\n",
     TTextEncoding::ShiftJis},
    {"a UTF-8 text with its mark stays UTF-8",
     "\xEF\xBB\xBF[S]\r\nk=é\r\n",
     {"S", "k", "e"},
     true,
     "\xEF\xBB\xBF[S]\r\nk=e\r\n",
     TTextEncoding::Utf8Bom},
    {"UTF-8 takes bytes that are no UTF-8 as U+FFFD",
     "[S]\r\nk=é\r\n",
     {"S", "j", "a\xFF"},
     true,
     "[S]\r\nk=é\r\nj=a\uFFFD\r\n",
     TTextEncoding::Utf8},
    {"UTF-8 refuses an unpaired surrogate",
     "\xEF\xBB\xBF[S]\r\n",
     {"S", "k", "\xED\xA0\x80"},
     false,
     "\xEF\xBB\xBF[S]\r\n",
     TTextEncoding::Utf8Bom},
    {"UTF-16 takes an unpaired surrogate",
     kUtf16Before,
     {"S", "k", "\xED\xA0\x80"},
     true,
     "\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\x00\xD8\r\0\n\0"s,
     TTextEncoding::Utf16Le},
    {"UTF-16 joins two surrogates written apart",
     kUtf16Before,
     {"S", "k", "\xED\xA0\xBD\xED\xB8\x80"},
     true,
     "\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\x3D\xD8\x00\xDE\r\0\n\0"s,
     TTextEncoding::Utf16Le},
    {"UTF-16 takes any character",
     kUtf16Before,
     {"Ménu", "é", "✓¥"},
     true,
     kUtf16Before + "[\0M\0\xE9\0n\0u\0]\0\r\0\n\0\xE9\0=\0\x13\x27\xA5\0\r\0\n\0"s,
     TTextEncoding::Utf16Le},
};

void PrintTo(const TEncodedWriteCase& c, std::ostream* out) {
  *out << c.Name;
}

class EncodedWrite : public testing::TestWithParam<TEncodedWriteCase> {};

TEST_P(EncodedWrite, TakesWhatTheFileCanHold) {
  const TEncodedWriteCase& c = GetParam();
  TIniText ini(c.Before);
  EXPECT_EQ(ini.WriteString(c.Write.Section, c.Write.Key, c.Write.Value), c.Written) << c.Name;
  // Checked for refused writes too: a write that fails halfway, say after adding the section but
  // before the key, would leave other bytes behind.
  EXPECT_EQ(ini.Bytes(), c.After) << c.Name;
  // A write that gives the right bytes but leaves the object with its old encoding would pass the
  // check above and fail here.
  EXPECT_EQ(ini.Encoding(), c.Encoding) << c.Name;
  // What was written reads the same from the text as from its bytes.
  EXPECT_EQ(ini.ReadString(c.Write.Section, c.Write.Key, "<none>"),
            TIniText(ini.Bytes()).ReadString(c.Write.Section, c.Write.Key, "<none>"))
      << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Cases, EncodedWrite, testing::ValuesIn(kEncodedWriteCases));

// Goes through the three kinds of write on one object: a replaced key, a new key and a new
// section. The reads spell some names in the other letter case, so lines added by a write must be
// found the same way as loaded ones.
TEST(IniWrite, WrittenValuesReadBack) {
  TIniText ini("[S]\r\na=1\r\n");
  ini.WriteString("S", "a", "2");
  ini.WriteString("S", "b", "3");
  ini.WriteString("T", "c", "4");
  EXPECT_EQ(ini.ReadString("s", "A", ""), "2");
  EXPECT_EQ(ini.ReadString("S", "b", ""), "3");
  EXPECT_EQ(ini.ReadString("t", "C", ""), "4");
}

// Many writes applied to one loaded text must leave exactly what the same
// writes leave when each one reads the text afresh: the same bytes, the same
// answers, the same encoding, in every encoding and across its changes.
TEST(IniWrite, ManyWritesEqualWritesOneByOne) {
  // The texts differ in line ends, repeated sections, stray lines, NUL bytes and encoding, and
  // several end without a line end, so that an added line first has to close the last one.
  const std::string files[] = {
      "",
      "[Form]\r\nTitle=x\r\n; c\r\n\r\n[B1]\r\nLeft=1",
      "junk\n[form]\nNoEdit=0\n[B2]\n[b1]\nTOP=3\n[B1]\nWidth=9\n",
      "[Form]\rA=1\r\r[B1]\r ; note \r",
      "\0[B1]\0\r\n[B1]\r\n  Left = 5 \r\n"s,
      "[\x83\x41]\r\n[\x83\x61]\r\nLeft=\"q\"\r\n[Form",
      // UTF-8 whose one character a write may take away, UTF-8 with a mark,
      // UTF-16 with an odd last byte, Shift-JIS that a write may leave valid UTF-8.
      "[Form]\r\nTitle=é\r\n[B1]\r\nLeft=1\r\n",
      "\xEF\xBB\xBF[B1]\r\nTop=\xFF\r\n",
      "\xFF\xFE[\0F\0o\0r\0m\0]\0\n\0T\0o\0p\0=\0\x3D\xD8\n\0!"s,
      "[Form]\r\nTitle=\xC3\xBD\r\nTop=\x83\x41\r\n",
  };
  // "B1", "b1" and " B1 " are there to meet the same section through case and blanks, and "Ménu"
  // has no Shift-JIS form, so some writes are refused.
  const std::string sections[] = {"Form", "B1", "b1", "B2", "ヂ", "New", " B1 ", "Ménu"};
  // The last three keys make lines that read back as something else: "k=1" gives a line for key k,
  // ";c" a comment and "[x]" a section header, which cuts the section it was written into in two.
  const std::string keys[] = {"Title", "Left", "LEFT", "Top", "Width", "k=1", ";c", "[x]"};
  // Among the values: one Shift-JIS cannot hold, one whose Shift-JIS bytes are
  // valid UTF-8, and bytes that are no UTF-8.
  const std::string values[] = {"",    "1",  " spaced ", "\"q\"", "a\r\nLeft=7",
                                "[y]", "ソ", "é",        "ﾃｽ",    "\xFF"};
  // The fixed seed makes a failure repeat on the next run. The standard fixes the numbers mt19937
  // yields, and the plain remainder keeps the choices the same with any library, which the
  // standard distributions do not promise. The generator runs on through the rounds and files, so
  // the rounds do not repeat one list of writes.
  std::mt19937 random(12345);
  for (const std::string& file : files) {
    for (int round = 0; round < 20; ++round) {
      // Loaded once per round and then kept for all 30 writes, while oneByOne holds nothing but
      // bytes between them.
      TIniText batch(file);
      std::string oneByOne = file;
      for (int i = 0; i < 30; ++i) {
        // The three draws are separate statements, so their order is fixed. As arguments of one
        // call they could be evaluated in any order.
        const std::string& section = sections[random() % std::size(sections)];
        const std::string& key = keys[random() % std::size(keys)];
        const std::string& value = values[random() % std::size(values)];
        const bool written = batch.WriteString(section, key, value);
        TIniText single(oneByOne);
        // ASSERT ends the test at the first difference, because the two texts would drift apart
        // from there and later messages would mean little. The file number in the message comes
        // from the address of file inside files, so the loop variable has to stay a reference.
        ASSERT_EQ(single.WriteString(section, key, value), written)
            << "file #" << (&file - files) << " round " << round << " write " << i;
        // Also right after a refused write, which leaves the bytes as they were.
        oneByOne = single.Bytes();
        ASSERT_EQ(batch.Encoding(), single.Encoding())
            << "file #" << (&file - files) << " round " << round << " write " << i;
      }
      // The bytes of batch are first asked for after all 30 writes, so nothing in between makes it
      // put its text together early.
      ASSERT_EQ(batch.Bytes(), oneByOne) << "file #" << (&file - files) << " round " << round;
      // Both objects could agree on a wrong encoding, so it is also compared with what the
      // finished bytes say.
      ASSERT_EQ(batch.Encoding(), DetectEncoding(oneByOne));
    }
  }
}

} // namespace
