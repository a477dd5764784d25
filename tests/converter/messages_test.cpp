// The texts are the code page 932 bytes of these Japanese sentences.
#include "codepage.h"
#include "messages.h"
#include "stdconsole.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace glyforge {
namespace {

#ifdef _WIN32
std::wstring Readable(std::string_view cp932) {
  return WideFromCp932(cp932);
}
#define TEXT_OF(s) L##s
#else
std::string Readable(std::string_view cp932) {
  return Utf8FromCp932(cp932);
}
#define TEXT_OF(s) s
#endif

TEST(Messages, Texts) {
  EXPECT_EQ(MessageText(TMessage::ProgramName), "GLYFORGE.EXE");
  EXPECT_EQ(MessageText(TMessage::Usage), "Usage: GLYFORGE filename");
  EXPECT_EQ(Readable(MessageText(TMessage::CannotOpenInput)), TEXT_OF("入力ファイルを開けません."));
  EXPECT_EQ(Readable(MessageText(TMessage::NotBitmap)),
            TEXT_OF("入力ファイルはビットマップではありません."));
  EXPECT_EQ(Readable(MessageText(TMessage::CannotReplaceExtension)),
            TEXT_OF("拡張子の付け替えが出来ません."));
  EXPECT_EQ(Readable(MessageText(TMessage::CannotOpenOutput)),
            TEXT_OF("出力ファイルを開けません."));
  EXPECT_EQ(Readable(MessageText(TMessage::Written)), TEXT_OF("書き出しに成功しました."));
  EXPECT_EQ(Readable(MessageText(TMessage::CannotConvert)),
            TEXT_OF("この形式のビットマップは変換できません."));
  // Shift-JIS, not UTF-8: "入" is 0x93 0xFC.
  EXPECT_EQ(MessageText(TMessage::CannotOpenInput).substr(0, 2), "\x93\xFC");
}

// Name rules count a Japanese character as 2 bytes, as code page 932 holds it.
TEST(Messages, ArgumentTextIsCodePage932) {
#ifdef _WIN32
  const TArgument a = MakeArgument(L"ロゴ.bmp");
  EXPECT_EQ(a.path, std::wstring(L"ロゴ.bmp"));
#else
  const TArgument a = MakeArgument("ロゴ.bmp", true);
  EXPECT_EQ(a.path, std::string("ロゴ.bmp"));
  EXPECT_EQ(MakeArgument("\x83\x8D.bmp", false).text, "\x83\x8D.bmp");
#endif
  EXPECT_EQ(a.text, "\x83\x8D\x83\x53.bmp");
  EXPECT_EQ(a.bytes, 8u);
}

// A character code page 932 cannot hold is never a look-alike: not "?", not
// the "\" that "¥" best fits to, not the "." of "․" (which would move the
// extension); it is its code point, and it counts 2 bytes. The file is still
// opened by the name as typed.
TEST(Messages, ArgumentOutsideCodePage932IsEscaped) {
  const struct {
    const char8_t* typed;
    std::string text;
    std::size_t bytes;
  } cases[] = {
      {u8"café✓.bmp", "caf<U+00E9><U+2713>.bmp", 11},
      {u8"그림.bmp", "<U+ADF8><U+B9BC>.bmp", 8},
      {u8"a¥b.bmp", "a<U+00A5>b.bmp", 8},
      {u8"é․x.BMP", "<U+00E9><U+2024>x.BMP", 9},
      {u8"\U0001F600x.BMP", "<U+1F600>x.BMP", 7}, // one character, not two halves
      // Held only if it comes back: the wave dash "〜" would go in as the
      // 0x81 0x60 of "～" and come back as that; "‾" would come back as "~".
      {u8"～〜.bmp", "\x81\x60<U+301C>.bmp", 8},
      {u8"ア‾~.bmp", "\x83\x41<U+203E>~.bmp", 9},
  };
  for (const auto& c : cases) {
    const std::u8string_view typed = c.typed;
#ifdef _WIN32
    const std::wstring native = std::filesystem::path(typed).wstring();
    const TArgument a = MakeArgument(native.c_str());
#else
    const std::string native(typed.begin(), typed.end());
    const TArgument a = MakeArgument(native.c_str(), true);
#endif
    EXPECT_EQ(a.text, c.text) << c.text;
    EXPECT_EQ(a.bytes, c.bytes) << c.text;
    EXPECT_EQ(a.path, native) << c.text;
  }
}

#ifdef _WIN32
TEST(Messages, LoneSurrogateIsEscaped) {
  const wchar_t name[] = {L'x', 0xD800, L'.', L'B', L'M', L'P', 0};
  const TArgument a = MakeArgument(name);
  EXPECT_EQ(a.text, "x<U+D800>.BMP");
  EXPECT_EQ(a.bytes, 7u);
}
#else
// A byte that begins no character of the name's encoding is escaped as a
// byte and counts 1: an overlong "." must not become a ".", a lead byte must
// not take the "." after it along. In any other locale the bytes are code
// page 932 and count as they stand.
TEST(Messages, ArgumentBytesThatAreNoCharacter) {
  const struct {
    const char* typed;
    bool utf8;
    std::string text;
    std::size_t bytes;
  } cases[] = {
      {"x\xFFy.bmp", true, "x<0xFF>y.bmp", 7},
      {"x\xC0\xAE\x42MP", true, "x<0xC0><0xAE>BMP", 6},        // an overlong "." and "BMP"
      {"\xE3\x83.bmp", true, "<0xE3><0x83>.bmp", 6},           // cut short
      {"\xED\xA0\x80.bmp", true, "<0xED><0xA0><0x80>.bmp", 7}, // a surrogate
      {"x\xFFy.bmp", false, "x<0xFF>y.bmp", 7},
      {"\x83.bmp", false, "<0x83>.bmp", 5},
      {"\x83\x8D\xB1.bmp", false, "\x83\x8D\xB1.bmp", 7}, // "ロ" and a half-width "ｱ"
      {"caf\xC3\xA9.bmp", false, "caf\xC3\xA9.bmp", 9},   // UTF-8, read as code page 932
  };
  for (const auto& c : cases) {
    const TArgument a = MakeArgument(c.typed, c.utf8);
    EXPECT_EQ(a.text, c.text) << c.text;
    EXPECT_EQ(a.bytes, c.bytes) << c.text;
    EXPECT_EQ(a.path, c.typed) << c.text;
  }
}

// A UTF-8 output shows a name as typed; a byte that is no UTF-8 is escaped,
// so that the stream stays UTF-8.
TEST(Messages, Utf8OutputShowsTheName) {
  EXPECT_EQ(Utf8Shown("café✓ 그림 a¥b.bmp"), "café✓ 그림 a¥b.bmp");
  EXPECT_EQ(Utf8Shown("x\xFF\xC3.bmp"), "x<0xFF><0xC3>.bmp");
}
#endif

} // namespace
} // namespace glyforge
