// The icon name is the bitmap's name with ".BMP" replaced by ".ICO".
#include "iconname.h"
#include "recordingconsole.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace glyforge::test {
namespace {

// With the extension this makes 65 bytes, the longest name accepted below; one more "N" makes 66
// and is refused.
const std::string k61(61, 'N');

TEST(MakeIconName, NamesAndTheirFate) {
  // For accepted names the message is left at its zero value and isn't looked at.
  const struct {
    std::string argument;
    std::string icon; // empty: refused with the message below
    TMessage message;
  } cases[] = {
      {"logo.bmp", "logo.ICO", {}},
      {"LOGO.BMP", "LOGO.ICO", {}},
      {"Dir.Old\\Mixed.bMp", "Dir.Old\\Mixed.ICO", {}},
      {"A.BMP", "A.ICO", {}},
      {k61 + ".BMP", k61 + ".ICO", {}}, // 65 bytes
      {"\x83\x8D\x83\x53.BMP", "\x83\x8D\x83\x53.ICO", {}},
      {".BMP", "", TMessage::CannotReplaceExtension},
      {"LOGO", "", TMessage::CannotReplaceExtension},
      {"N" + k61 + ".BMP", "", TMessage::CannotReplaceExtension}, // 66 bytes
      {"OLD.DIR\\LOGO", "", TMessage::NotBitmap},
      {"LOGO.BM", "", TMessage::NotBitmap},
      {"LOGO.BMPX", "", TMessage::NotBitmap},
      {"X.TXT", "", TMessage::NotBitmap},
      {"LOGO.BMP.", "", TMessage::NotBitmap},
  };
  for (const auto& c : cases) {
    TRecordingConsole console;
    std::string icon = "unchanged";
    const bool ok = MakeIconName(c.argument, icon, console);
    if (c.icon.empty()) {
      EXPECT_FALSE(ok) << c.argument;
      // A refusal writes exactly one line, and a success writes none. The icon name isn't checked
      // after a refusal.
      EXPECT_EQ(console.lines, std::vector<std::string>{Text(c.message)}) << c.argument;
    } else {
      EXPECT_TRUE(ok) << c.argument;
      EXPECT_EQ(icon, c.icon);
      EXPECT_TRUE(console.lines.empty()) << c.argument;
    }
  }
}

TEST(IconPath, ReplacesFromTheLastDot) {
  // IconPath works on the platform's own path strings, wide on Windows and narrow elsewhere, so
  // the literals are converted first.
  const auto native = [](const char* name) { return std::filesystem::path(name).native(); };
  EXPECT_EQ(IconPath(native("dir.x/logo.bmp")), native("dir.x/logo.ICO"));
  // IconPath applies no name rules: it changes even a bare ".BMP", which MakeIconName refuses
  // above.
  EXPECT_EQ(IconPath(native("a/.BMP")), native("a/.ICO"));
}

} // namespace
} // namespace glyforge::test
