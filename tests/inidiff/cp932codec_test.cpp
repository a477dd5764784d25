// The base's code page 932 conversion at the places its own code decides
// rather than the table: the single bytes, and the characters it must refuse
// where the system would write a look-alike.
#include "base/textcodec.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr UINT kCodePage = 932;

// The system's character for one byte, read as the system reads any text
// (no refusals): a byte the table leaves empty reads as the default character.
std::wstring SystemByte(unsigned char b) {
  const char byte = static_cast<char>(b);
  wchar_t c[2] = {};
  const int length = MultiByteToWideChar(kCodePage, 0, &byte, 1, c, 2);
  return std::wstring(c, length > 0 ? static_cast<std::size_t>(length) : 0);
}

TEST(Cp932Codec, SingleBytesReadAsTheSystemReadsThem) {
  struct TRange {
    unsigned First, Last;
  };
  // ASCII, $80, $A0, the half-width katakana and $FD-$FF: every byte that is
  // no lead byte.
  const TRange ranges[] = {{0x00, 0x7F}, {0x80, 0x80}, {0xA0, 0xA0}, {0xA1, 0xDF}, {0xFD, 0xFF}};
  for (const TRange& range : ranges) {
    for (unsigned b = range.First; b <= range.Last; ++b) {
      const std::string byte(1, static_cast<char>(b));
      const std::wstring system = SystemByte(static_cast<unsigned char>(b));
      ASSERT_EQ(system.size(), 1u) << "byte " << b;
      EXPECT_EQ(Utf8ToUtf16(Cp932ToUtf8(byte)), system) << "byte " << b;
      // And back: each of these characters has the one byte as its place.
      const TCp932Result back = Utf8ToCp932(Utf16ToUtf8(system));
      EXPECT_FALSE(back.Refused) << "byte " << b;
      EXPECT_EQ(back.Bytes, byte) << "byte " << b;
    }
  }
}

TEST(Cp932Codec, LookAlikesAndCharactersOutsideTheCodePageAreRefused) {
  struct TRefusal {
    const char* Text; // UTF-8: "a", the character, "b"
    char32_t Char;
    const char* Why;
  };
  const TRefusal refusals[] = {
      {"a\u00A5b", 0x00A5, "yen sign: best fit writes \\"},
      {"a\u203Eb", 0x203E, "overline: best fit writes ~"},
      {"a\u301Cb", 0x301C, "wave dash: other Shift-JIS tables give it 81 60"},
      {"a\u2212b", 0x2212, "minus sign: other Shift-JIS tables give it 81 7C"},
      {"a\u00E9b", 0x00E9, "e acute: best fit writes e"},
      {"a\u2713b", 0x2713, "check mark: not in the code page"},
  };
  for (const TRefusal& r : refusals) {
    const TCp932Result result = Utf8ToCp932(r.Text);
    ASSERT_TRUE(result.Refused) << r.Why;
    EXPECT_EQ(result.Refused->Char, r.Char) << r.Why;
    EXPECT_EQ(result.Refused->Offset, 1u) << r.Why;
    EXPECT_EQ(result.Bytes, "") << r.Why;
  }
  // Their neighbours in the code page pass, so the refusals are of the
  // characters and not of the text around them.
  const TCp932Result held = Utf8ToCp932("a\uFF5E\u2225\uFF0D\uFFE5b");
  EXPECT_FALSE(held.Refused);
  EXPECT_EQ(held.Bytes, "a\x81\x60\x81\x61\x81\x7C\x81\x8F"
                        "b");
}

} // namespace
