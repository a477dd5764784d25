// The texts are the code page 932 bytes of these Japanese sentences.
#include "codepage.h"
#include "messages.h"
#include "stdconsole.h"

#include <gtest/gtest.h>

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
  // A character outside code page 932 is one "?", never a "." or "\".
  EXPECT_EQ(MakeArgument(L"\u00E9\u2024x.BMP").text, "??x.BMP");
#else
  const TArgument a = MakeArgument("ロゴ.bmp", true);
  EXPECT_EQ(a.path, std::string("ロゴ.bmp"));
  EXPECT_EQ(MakeArgument("\xF0\x9F\x98\x80x.BMP", true).text, "?x.BMP");
  EXPECT_EQ(MakeArgument("\x83\x8D.bmp", false).text, "\x83\x8D.bmp");
#endif
  EXPECT_EQ(a.text, "\x83\x8D\x83\x53.bmp");
}

} // namespace
} // namespace glyforge
