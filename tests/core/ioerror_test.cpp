// The error text of a failed change of directory.
#include "core/ioerror.h"

#include <gtest/gtest.h>

#include "base/textcodec.h"

namespace {

TEST(IoErrorText, NamesCommonCodesAndNumbersTheRest) {
  const struct {
    std::uint32_t code;
    std::string text;
  } cases[] = {
      {2, "ﾌｧｲﾙが見つかりません"}, {3, "ﾊﾟｽが見つかりません"},
      {5, "ｱｸｾｽが拒否されました"}, {0, "I/O ｴﾗｰ (0)"},
      {123, "I/O ｴﾗｰ (123)"},      {4294967295u, "I/O ｴﾗｰ (4294967295)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IoErrorText(c.code), c.text) << c.code;
}

TEST(IoErrorText, KeepsItsHalfWidthKatakana) {
  // The half-width forms, as the program showed them when its texts were code
  // page 932, where each is a single byte.
  EXPECT_EQ(IoErrorText(21), "I/O \uFF74\uFF97\uFF70 (21)");
  EXPECT_EQ(Utf8ToCp932(IoErrorText(21)).Bytes, "I/O \xB4\xD7\xB0 (21)");
}

} // namespace
