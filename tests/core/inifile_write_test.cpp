/*
 * Checks what WriteString does to the bytes of an INI text, above all that lines it has no
 * business with stay as they were. The table applies one or more writes to a text and compares the
 * whole result. Further tests read written values back from the same object and compare long
 * random series of writes on one object with the same writes on freshly parsed text. Everything
 * happens in memory.
 */
#include "core/inifile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct TWrite {
  std::string Section, Key, Value;
};

struct TWriteCase {
  const char* Name;
  std::string Before;
  std::vector<TWrite> Writes;
  std::string After;
};

// A new key goes after the section's last key line, or right after the header when there is none.
// A replaced line keeps its own line end, while an added one gets CR LF, as the CR-only row shows.
// What was written counts as ordinary text for the next write: "k=x" with value "v" makes the line
// "k=x=v", whose key is "k", so writing "k" replaces it. ";k" makes a comment that is never found
// again, so its second write adds another line, above the first.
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
     {{"\x83\x61", "k", "2"}},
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

TEST_P(IniWrite, ChangesOnlyItsLines) {
  const TWriteCase& c = GetParam();
  TIniText ini(c.Before);
  // All writes of a row go to the same object, so a later one must cope with lines that an earlier
  // one added or made longer.
  for (const TWrite& w : c.Writes)
    ini.WriteString(w.Section, w.Key, w.Value);
  EXPECT_EQ(ini.Bytes(), c.After) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Cases, IniWrite, testing::ValuesIn(kWriteCases));

TEST(IniWrite, WrittenValuesReadBack) {
  TIniText ini("[S]\r\na=1\r\n");
  ini.WriteString("S", "a", "2");
  ini.WriteString("S", "b", "3");
  ini.WriteString("T", "c", "4");
  // Section and key are asked for in another case than they were written in.
  EXPECT_EQ(ini.ReadString("s", "A", ""), "2");
  EXPECT_EQ(ini.ReadString("S", "b", ""), "3");
  EXPECT_EQ(ini.ReadString("t", "C", ""), "4");
}

// Many writes applied to one loaded text must leave exactly what the same
// writes leave when each one reads the text afresh.
TEST(IniWrite, ManyWritesEqualWritesOneByOne) {
  // The texts include a missing last line end, repeated sections, CR-only lines, NUL bytes and an
  // unclosed header, since each affects where a line is found or added.
  const std::string files[] = {
      "",
      "[Form]\r\nTitle=x\r\n; c\r\n\r\n[B1]\r\nLeft=1",
      "junk\n[form]\nNoEdit=0\n[B2]\n[b1]\nTOP=3\n[B1]\nWidth=9\n",
      "[Form]\rA=1\r\r[B1]\r ; note \r",
      "\0[B1]\0\r\n[B1]\r\n  Left = 5 \r\n"s,
      "[\x83\x41]\r\n[\x83\x61]\r\nLeft=\"q\"\r\n[Form",
  };
  const std::string sections[] = {"Form", "B1", "b1", "B2", "\x83\x61", "New", " B1 "};
  // Some of these change the structure when written: "[x]" as a key makes a line that reads as a
  // section header, and the value "a\r\nLeft=7" adds a line with a key of its own. Anything the
  // object remembers about its sections and keys must follow such changes.
  const std::string keys[] = {"Title", "Left", "LEFT", "Top", "Width", "k=1", ";c", "[x]"};
  const std::string values[] = {"", "1", " spaced ", "\"q\"", "a\r\nLeft=7", "[y]", "\x83\x5c"};
  // A fixed seed makes a failure repeatable. The standard fixes the numbers this generator gives,
  // and taking the remainder keeps the choices the same with every library, which a standard
  // distribution would not promise.
  std::mt19937 random(12345);
  for (const std::string& file : files) {
    for (int round = 0; round < 20; ++round) {
      TIniText batch(file);
      std::string oneByOne = file;
      for (int i = 0; i < 30; ++i) {
        const std::string& section = sections[random() % std::size(sections)];
        const std::string& key = keys[random() % std::size(keys)];
        const std::string& value = values[random() % std::size(values)];
        batch.WriteString(section, key, value);
        // Parsing the latest bytes again means that nothing remembered from earlier writes can
        // influence this side of the comparison.
        TIniText single(oneByOne);
        single.WriteString(section, key, value);
        oneByOne = single.Bytes();
      }
      // Compared once after the 30 writes of a round. The loop variable is a reference into the
      // array, so the pointer difference is the index of the text.
      ASSERT_EQ(batch.Bytes(), oneByOne) << "file #" << (&file - files) << " round " << round;
    }
  }
}

} // namespace
