// The buttons' font size survives a read and a save at any screen DPI: points
// convert at the design's 96 pixels per inch.
#include "dpi_session.h"
#include "core/menufile.h"

#include "core/inifile.h"
#include "launcher_fixture.h"

namespace {

class FontSize : public LauncherTest {
protected:
  void SetUp() override {
    LauncherTest::SetUp();
    ASSERT_EQ(ScreenDpi(), SessionDpi()) << "the session's DPI did not take";
  }
};

TEST_F(FontSize, ReadAndSavedUnchanged) {
  const struct {
    const char* line; // the menu file's FontSize line; null: none
    const char* saved;
    int height; // the font's design height
  } cases[] = {
      {"FontSize=10", "10", -13}, {"FontSize=12", "12", -16}, {"FontSize=7", "7", -9},
      {"FontSize=24", "24", -32}, {nullptr, "10", -13}, // the design's size
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line ? c.line : "no FontSize");
    if (c.line)
      WriteMenu({"[Form]", "Caption=Menu", c.line});
    else
      WriteMenu({"[Form]", "Caption=Menu"});
    // Saved twice: a size that shrank on the way would shrink again.
    for (int save = 0; save < 2; ++save) {
      Open();
      EXPECT_EQ(Launcher().Font().Height(), c.height);
      Launcher().WriteIniFile();
      launcher_.reset();
      EXPECT_EQ(TIniFile(MenuFile()).Load().ReadString("Form", "FontSize", "<missing>"), c.saved);
    }
  }
}

} // namespace
