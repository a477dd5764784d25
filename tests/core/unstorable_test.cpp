#include "core/unstorable.h"

#include <gtest/gtest.h>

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

} // namespace
