// The error text of a failed change of directory.
#include "core/ioerror.h"

#include <gtest/gtest.h>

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

TEST(IoErrorText, IsShiftJis) {
  // Half-width katakana are single bytes in code page 932.
  EXPECT_EQ(IoErrorText(21), "I/O \xB4\xD7\xB0 (21)");
}

} // namespace
