// The launcher's words for a text that the menu file's encoding cannot hold:
// the editor's refusal and the save's error.
#include "forms/unstorable.h"
#include "core/menufile.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// The message names the field and the character, and how to make the file
// hold it; a text the encoding holds has none.
TEST(UnstorableMessage, NamesTheFieldTheCharacterAndTheWayOut) {
  struct TCase {
    const char* text;
    TTextEncoding encoding;
    const char* named; // the character as the message quotes it; null for none
  } cases[] = {
      {"Café ✓", TTextEncoding::ShiftJis, "「é」(U+00E9)"},
      {"a¥b.txt", TTextEncoding::ShiftJis, "「¥」(U+00A5)"},
      {"開始 ✓", TTextEncoding::ShiftJis, "「✓」(U+2713)"},
      {"開始 ～ ﾃｽﾄ", TTextEncoding::ShiftJis, nullptr},
      {"Café ✓ 메뉴 😀", TTextEncoding::Utf8, nullptr},
      {"Café ✓ 메뉴 😀", TTextEncoding::Utf8Bom, nullptr},
      {"Café ✓ 메뉴 😀", TTextEncoding::Utf16Le, nullptr},
      {"", TTextEncoding::ShiftJis, nullptr},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto message = UnstorableMessage("ｷｬﾌﾟｼｮﾝ", c.text, c.encoding);
    ASSERT_EQ(message.has_value(), c.named != nullptr);
    if (!message) continue;
    EXPECT_NE(message->find("「ｷｬﾌﾟｼｮﾝ」"), std::string::npos);
    EXPECT_NE(message->find(c.named), std::string::npos) << *message;
    EXPECT_NE(message->find("Shift-JIS"), std::string::npos);
    EXPECT_NE(message->find("UTF-8 (BOM 付き)"), std::string::npos);
  }
}

// An unpaired surrogate (as a window may hand over) has no place in UTF-8.
TEST(UnstorableMessage, AnUnpairedSurrogateFitsNoUtf8File) {
  const std::string lone = "a\xED\xA0\x80";
  EXPECT_TRUE(UnstorableMessage("x", lone, TTextEncoding::Utf8).has_value());
  EXPECT_FALSE(UnstorableMessage("x", lone, TTextEncoding::Utf16Le).has_value());
}

TEST(UnstorableMessage, CodePointNames) {
  const std::pair<char32_t, const char*> cases[] = {{U'A', "U+0041"},     {0xE9, "U+00E9"},
                                                    {0x2713, "U+2713"},   {0xFFFD, "U+FFFD"},
                                                    {0x1F600, "U+1F600"}, {0x10FFFF, "U+10FFFF"}};
  for (const auto& [c, name] : cases)
    EXPECT_EQ(CodePointName(c), name);
}

// The save's error names the section, the key, the character and the file's
// encoding, or says the file would read as UTF-8.
TEST(MenuTextErrorMessage, NamesTheValueAndTheEncoding) {
  const struct {
    TMenuTextError Error;
    const char* Message;
  } cases[] = {
      {{"B2", "Hint", U'✓', TTextEncoding::ShiftJis},
       "[B2] Hint の文字「✓」(U+2713) は Shift-JIS のメニュー ファイルに書き込めません"},
      {{"Form", "Title", 0xD800, TTextEncoding::Utf8Bom},
       "[Form] Title の文字「\xED\xA0\x80」(U+D800) は UTF-8 (BOM 付き) のメニュー ファイルに"
       "書き込めません"},
      {{"Form", "Image", std::nullopt, TTextEncoding::ShiftJis},
       "[Form] Image を書き込むと Shift-JIS のメニュー ファイルが UTF-8 として読まれます"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MenuTextErrorMessage(c.Error), c.Message);
}

} // namespace
