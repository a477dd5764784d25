// The names the DOS program opens and creates: only those DOS holds as they
// stand, since DOS would cut a longer one down and open another file.
#include "dosname.h"

#include <gtest/gtest.h>

#include <string>

namespace glyforge::test {
namespace {

TEST(IsDosName, NamesDosHoldsAsTheyStand) {
  const struct {
    std::string name;
    bool dos;
  } cases[] = {
      {"LOGO.BMP", true},
      {"logo.bmp", true},
      {"A.BMP", true},
      {"LONGNAME.BMP", true},
      {"LOGO", true},
      {"LOGO.", true},
      {"L0GO_$~!.B-P", true},
      {"C:LOGO.BMP", true},
      {"c:\\PICS\\LOGO.BMP", true},
      {"\\PICS/SUB\\LOGO.BMP", true},
      {"..\\PICS\\.\\LOGO.BMP", true},
      {"OLD.DIR\\LOGO", true},
      // Code page 932: a character is two bytes, and its second byte may be
      // "\" (0x5C, here in "ソ"), which then separates nothing.
      {"\x83\x8D\x83\x53\x89\xE6\x91\x9C.BMP", true}, // four characters, 8 bytes
      {"\x83\x5C.BMP", true},
      {"\xB1\xB2\xB3.BMP", true}, // half-width katakana, one byte each
      {"LONGNAME1.BMP", false},
      {"LOGO.BMPX", false},
      {"A.B.BMP", false},
      {".BMP", false},
      {"", false},
      {"C:", false},
      {"C:\\", false},
      {"PICS\\", false},
      {"PICS\\\\LOGO.BMP", false},
      {"LOGO BMP.BMP", false},
      {"LO+GO.BMP", false},
      {"LOGO?.BMP", false},
      {"*.BMP", false},
      {"1:LOGO.BMP", false},
      {"C:\\DIR:X\\LOGO.BMP", false},
      {"LONGFOLDER\\A.BMP", false},
      {"\x83\x8D\x83\x53\x89\xE6\x91\x9C\x83\x53.BMP", false}, // 10 bytes
      {"ABCDEFG\x83\x53.BMP", false}, // the eighth byte begins a character of two
      {"LOGO.B\x83\x53", true},
      {"LOGO.BM\x83\x53", false},
      {"\x83", false},      // a first byte without its second
      {"A\x83.BMP", false}, // "." is no character's second byte
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsDosName(c.name), c.dos) << c.name;
}

} // namespace
} // namespace glyforge::test
