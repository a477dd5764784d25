// Damaged, hand-edited and hostile menu files: each loads with the defaults
// and the values the reading rules give, and a save afterwards keeps every line
// that it does not write, byte for byte.
#include "core/menudata.h"
#include "core/menufile.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "keptlines.h"
#include "files.h"

namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

const std::string kTitle = "Tavrelix";

// The tests' own reader is too slow for files of many megabytes.
std::string FileBytes(const std::filesystem::path& file) {
  return ReadWholeFile(file).Bytes;
}

TMenuModel Defaults() {
  TMenuModel model;
  ReadIniFile(model, TIniText(), kTitle);
  return model;
}

// Bytes from a fixed seed, so that a failure can be repeated.
std::string Garbage(std::size_t size) {
  std::mt19937 random(8);
  std::string bytes(size, '\0');
  for (char& c : bytes)
    c = static_cast<char>(random() & 0xFF);
  return bytes;
}

// Comment and unknown lines up to about `size` bytes, then the sections the
// load must still find at the very end.
std::string Padded(std::size_t size, const std::string& tail) {
  const std::string filler = "; a line that the disc's author wrote by hand, 64 bytes long\r\n";
  std::string bytes;
  bytes.reserve(size + tail.size());
  while (bytes.size() + filler.size() <= size)
    bytes += filler;
  return bytes + tail;
}

// UTF-16 LE bytes of the units, each as it stands (unpaired surrogates too),
// after the byte-order mark.
std::string Utf16File(std::u16string_view units) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::string Repeated(int times, const std::function<std::string(int)>& part) {
  std::string bytes;
  for (int i = 0; i < times; ++i)
    bytes += part(i);
  return bytes;
}

struct THostileCase {
  const char* name;
  std::function<std::string()> bytes;
  // What the model must hold after the load; all else is compared with the
  // defaults.
  std::function<void(TMenuModel&)> expected;
};
void PrintTo(const THostileCase& c, std::ostream* os) {
  *os << c.name;
}

// Sizes kept to what runs in a second or two under the sanitizers;
// bench/reliability loads the same shapes at 100 MB.
constexpr std::size_t kLargeFile = 8 << 20;
constexpr std::size_t kLongLine = 10 << 20;
constexpr std::size_t kLongishLine = 1 << 20;

const THostileCase kCases[] = {
    {"BinaryGarbage", [] { return Garbage(1 << 20); }, [](TMenuModel&) {}},
    {"GarbageBeforeTheSections",
     [] { return Garbage(100000) + "\r\n[Form]\r\nTitle=after\r\n[B3]\r\nShow=3\r\n"; },
     [](TMenuModel& m) {
       m.Title = "after";
       m.Commands[3].Show = 3;
     }},
    {"NulBytesInsideLines",
     [] {
       return "[Form]\r\nTitle=ab\0cd\r\nWidth=6\0"
              "00\r\nHeight=\0"
              "300\r\n"
              "[B1]\r\nCap\0tion=x\r\nCommand=run\0.exe\r\n; \0\0\0\r\n"s;
     },
     [](TMenuModel& m) {
       // A value ends at its first NUL byte; a key name holding one is some
       // other key.
       m.Title = "ab";
       m.ClientWidth = 6;
       m.Commands[1].Command = "run";
     }},
    {"LargeFileSectionsAtEnd",
     [] { return Padded(kLargeFile, "[Form]\r\nTitle=end\r\n[B24]\r\nCaption=last\r\n"); },
     [](TMenuModel& m) {
       m.Title = "end";
       m.Commands[24].Caption = "last";
     }},
    {"OneLineOf10MB",
     [] {
       return "[Form]\r\nTitle=" + std::string(kLongLine, 'x') + "\r\n; " +
              std::string(kLongishLine, 'y') + "\r\nWidth=500\r\n[" +
              std::string(kLongishLine, 'z') + "]\r\nHeight=1\r\n";
     },
     [](TMenuModel& m) {
       m.Title = std::string(kIniValueLimit, 'x');
       m.ClientWidth = 500;
     }},
    {"NoLineEndAtTheEnd", [] { return "[Form]\r\nWidth=321"s; },
     [](TMenuModel& m) { m.ClientWidth = 321; }},
    {"NoLineEndAtAll", [] { return "[Form] Title=one line Width=5"s; }, [](TMenuModel&) {}},
    {"CrOnly", [] { return "[Form]\rTitle=cr\rWidth=300\r[B2]\rCaption=two\r; end\r"s; },
     [](TMenuModel& m) {
       m.Title = "cr";
       m.ClientWidth = 300;
       m.Commands[2].Caption = "two";
     }},
    {"MixedLineEnds", [] { return "[Form]\nTitle=lf\r\r\nWidth=301\n\r[B2]\r\nShow=2"s; },
     [](TMenuModel& m) {
       m.Title = "lf";
       m.ClientWidth = 301;
       m.Commands[2].Show = 2;
     }},
    // A UTF-8 byte-order mark says how the file reads; the first line begins
    // after it, so a section header there is one.
    {"BomBeforeASection", [] { return "\xEF\xBB\xBF[Form]\r\nTitle=bom\r\n"s; },
     [](TMenuModel& m) {
       m.Title = "bom";
       m.FileEncoding = TTextEncoding::Utf8Bom;
     }},
    {"BomBeforeAComment", [] { return "\xEF\xBB\xBF; menu\r\n[Form]\r\nTitle=bom\r\n"s; },
     [](TMenuModel& m) {
       m.Title = "bom";
       m.FileEncoding = TTextEncoding::Utf8Bom;
     }},
    {"OnlyAUtf8Bom", [] { return "\xEF\xBB\xBF"s; },
     [](TMenuModel& m) { m.FileEncoding = TTextEncoding::Utf8Bom; }},
    {"OnlyAUtf16Bom", [] { return "\xFF\xFE"s; },
     [](TMenuModel& m) { m.FileEncoding = TTextEncoding::Utf16Le; }},
    // Bytes that are no character of their encoding read as U+FFFD and stay
    // in the file as they were.
    {"InvalidUtf8AfterABom",
     [] { return "\xEF\xBB\xBF[Form]\r\nTitle=a\xFF\xC3(b\r\n[B1]\r\nCaption=\xED\xA0\x80\r\n"s; },
     [](TMenuModel& m) {
       m.Title = "a\uFFFD\uFFFD(b";
       m.Commands[1].Caption = "\uFFFD\uFFFD\uFFFD"; // a surrogate is no UTF-8
       m.FileEncoding = TTextEncoding::Utf8Bom;
     }},
    {"Utf16OddLength",
     [] { return Utf16File(u"[Form]\r\nTitle=\u30E1\u30CB\u30E5\u30FC\r\n") + "\x41"; },
     [](TMenuModel& m) {
       m.Title = "メニュー";
       m.FileEncoding = TTextEncoding::Utf16Le;
     }},
    {"Utf16UnpairedSurrogates",
     [] {
       return Utf16File(u"[Form]\r\nTitle=a\xD800"
                        u"b\r\n[B1]\r\nCaption=\xDC00\xD83D\r\n"
                        u"Hint=\xD83D\xDE00\r\n");
     },
     [](TMenuModel& m) {
       // An unpaired surrogate is kept in its three-byte form; a pair is one
       // character.
       m.Title = "a\xED\xA0\x80"
                 "b";
       m.Commands[1].Caption = "\xED\xB0\x80\xED\xA0\xBD";
       m.Commands[1].Hint = "\U0001F600";
       m.FileEncoding = TTextEncoding::Utf16Le;
     }},
    {"Utf16NulCharacters",
     [] { return Utf16File(u"[Form]\r\nTitle=ab\0cd\r\n\0\0\r\n[B2]\r\nCap\0tion=x\r\n"sv); },
     [](TMenuModel& m) {
       m.Title = "ab";
       m.FileEncoding = TTextEncoding::Utf16Le;
     }},
    {"LoneLeadByteAtTheEnd", [] { return "[Form]\r\nWidth=321\r\nTitle=\x83\x81\x83"s; },
     [](TMenuModel& m) {
       m.Title = "メ\uFFFD";
       m.ClientWidth = 321;
     }},
    {"UndefinedShiftJisPairs",
     [] { return "[Form]\r\nTitle=\x85\x40x\xEB\x9F\r\n[B1]\r\nHint=\x81\x0A\x83\x41\r\n"s; },
     [](TMenuModel& m) {
       m.Title = "\uFFFDx\uFFFD";
       // A lead byte before a line break stands alone; the break still ends
       // the line.
       m.Commands[1].Hint = "\uFFFD";
     }},
    {"ManyDuplicateSections",
     [] {
       return Repeated(5000, [](int i) {
         const std::string n = std::to_string(i);
         return "[B1]\r\nCaption=copy" + n + "\r\nLeft=" + std::to_string(7 + i) +
                "\r\n[form]\r\nTitle=copy" + n + "\r\n";
       });
     },
     [](TMenuModel& m) {
       // The first section of a name wins, and in it the first key.
       m.Commands[1].Caption = "copy0";
       m.Commands[1].Left = 7;
       m.Title = "copy0";
     }},
    {"ManyDuplicateKeys",
     [] {
       return "[B5]\r\n" +
              Repeated(5000, [](int i) { return "Hint=" + std::to_string(i) + "\r\n"; });
     },
     [](TMenuModel& m) { m.Commands[5].Hint = "0"s; }},
    {"UnclosedHeader",
     [] { return "[Form]\r\nTitle=first\r\n[B1\r\nCaption=not b1\r\nWidth=500\r\n"s; },
     [](TMenuModel& m) {
       // "[B1" is an ordinary line, so what follows still belongs to [Form].
       m.Title = "first";
       m.ClientWidth = 500;
     }},
    {"UnclosedHeaderFirst", [] { return "[Form\r\nTitle=none\r\n"s; }, [](TMenuModel&) {}},
    {"OddLines",
     [] {
       return "=\r\n[]\r\n=value\r\n[Form]\r\n  title  =  spaced  \r\n\tWIDTH\t=\t$1F0\r\n"
              "Height=\"400\"\r\n[  b3  ]\r\nleft=0x20\r\n[B4]]\r\nTop=9\r\n"s;
     },
     [](TMenuModel& m) {
       m.Title = "spaced";
       m.ClientWidth = 0x1F0;
       m.ClientHeight = 400;
       m.Commands[3].Left = 0x20;
     }},
};

class Hostile : public testing::TestWithParam<THostileCase> {};

TEST_P(Hostile, SaveKeepsTheRest) {
  const TTempDir dir;
  const auto file = dir.Path() / "menu.dat";
  const std::string before = GetParam().bytes();
  WriteBytes(file, before);
  const TIniFile ini(file);

  TMenuModel model;
  ReadIniFile(model, ini, kTitle);
  TMenuModel expected = Defaults();
  GetParam().expected(expected);
  EXPECT_EQ(model, expected);
  ASSERT_EQ(FileBytes(file), before) << "the load changed the file";

  WriteIniFile(model, ini);
  const std::string after = FileBytes(file);
  EXPECT_EQ(LostLine(before, after), "");
  // What the save wrote is what the next load finds.
  TMenuModel again;
  ReadIniFile(again, ini, "other");
  EXPECT_EQ(again, model);
}

INSTANTIATE_TEST_SUITE_P(MenuFile, Hostile, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
