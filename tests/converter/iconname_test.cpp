// The icon name is the bitmap's name with ".BMP" replaced by ".ICO".
#include "iconname.h"
#include "recordingconsole.h"
#include "stdconsole.h"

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

// The argument as the program makes it from the name typed.
TArgument Typed(const std::u8string& name) {
#ifdef _WIN32
  return MakeArgument(std::filesystem::path(name).wstring().c_str());
#else
  return MakeArgument(reinterpret_cast<const char*>(name.c_str()), true);
#endif
}

std::u8string Repeat(std::u8string_view s, int n) {
  std::u8string r;
  for (int i = 0; i < n; ++i)
    r += s;
  return r;
}

std::string Repeat(std::string_view s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i)
    r += s;
  return r;
}

// A character code page 932 cannot hold counts 2 bytes, as a Japanese one
// does, however long its escape; the icon name keeps the escapes.
TEST(MakeIconName, NamesOutsideCodePage932) {
  const struct {
    std::u8string typed;
    std::string icon; // empty: refused with the message below
    TMessage message;
  } cases[] = {
      {Repeat(u8"그", 30) + u8".BMP", Repeat("<U+ADF8>", 30) + ".ICO", {}},          // 64 bytes
      {Repeat(u8"ア", 29) + u8"é.BMP", Repeat("\x83\x41", 29) + "<U+00E9>.ICO", {}}, // 64
      {u8"é.BMP", "<U+00E9>.ICO", {}},
      {u8"a¥b.bmp", "a<U+00A5>b.ICO", {}},
      {Repeat(u8"그", 31) + u8".BMP", "", TMessage::CannotReplaceExtension},  // 66 bytes
      {Repeat(u8"ア", 30) + u8"é.BMP", "", TMessage::CannotReplaceExtension}, // 66
      // Best fit would make it "x.BMP": a one dot leader is no ".".
      {u8"x․BMP", "", TMessage::CannotReplaceExtension},
  };
  for (const auto& c : cases) {
    const TArgument argument = Typed(c.typed);
    TRecordingConsole console;
    std::string icon = "unchanged";
    const bool ok = MakeIconName(argument, icon, console);
    if (c.icon.empty()) {
      EXPECT_FALSE(ok) << argument.text;
      EXPECT_EQ(console.lines, std::vector<std::string>{Text(c.message)}) << argument.text;
    } else {
      EXPECT_TRUE(ok) << argument.text;
      EXPECT_EQ(icon, c.icon);
      EXPECT_TRUE(console.lines.empty()) << argument.text;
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
