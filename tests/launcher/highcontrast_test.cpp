// High contrast: the menu's colour gives way to the system's window colour
// while it is on, the picture stays, switching repaints, and the menu file
// never learns of it.
#include "launcher_fixture.h"

#include "files.h"

#include <functional>

namespace {

namespace fs = std::filesystem;

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Wine has no high contrast of its own (it refuses SPI_SETHIGHCONTRAST), so
// the test answers the application's question and sends the notice the
// system broadcasts when the user switches it.
class HighContrast : public LauncherTest {
protected:
  void SetUp() override {
    LauncherTest::SetUp();
    saved_ = Application.HighContrastQuery;
    Application.HighContrastQuery = [this] { return on_; };
  }
  void TearDown() override {
    Application.HighContrastQuery = saved_;
    LauncherTest::TearDown();
  }
  void Switch(bool on) {
    on_ = on;
    SendMessageW(Window(), WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
    // Only what the launcher itself asked to be painted again is painted.
    UpdateWindow(Window());
    UpdateWindow(ButtonWindow(1));
  }
  COLORREF ClientPixel(int x, int y) const { return ::ClientPixel(Window(), x, y); }
  // The colour a button is given for what lies around its face.
  COLORREF ButtonBackground() const {
    const HDC dc = CreateCompatibleDC(nullptr);
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(Window(), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(ButtonWindow(1))));
    LOGBRUSH logBrush{};
    GetObjectW(brush, sizeof logBrush, &logBrush);
    DeleteDC(dc);
    return logBrush.lbColor;
  }

  bool on_ = false;

private:
  std::function<bool()> saved_;
};

void WriteRedBitmap(const fs::path& file) {
  WriteBitmapFile(file, 8, 8, kRed);
}

TEST_F(HighContrast, SwitchingGivesTheWindowTheSystemColourAndBack) {
  WriteRedBitmap(Folder() / L"red.bmp");
  WriteMenu({"[Form]", "Color=$00FF00", "Image=.\\red.bmp", "[B1]", "Left=200", "Top=200"});
  OpenShown();
  RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  const COLORREF system = GetSysColor(COLOR_WINDOW);
  ASSERT_NE(system, kGreen) << "the test needs a system window colour other than the menu's";
  const struct {
    bool on;
    COLORREF background;
  } steps[] = {{false, kGreen}, {true, system}, {false, kGreen}, {true, system}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.on ? "on" : "off");
    Switch(step.on);
    EXPECT_EQ(ClientPixel(12, 12), step.background);
    EXPECT_EQ(ClientPixel(1, 1), kRed) << "the picture stays";
    EXPECT_EQ(ButtonBackground(), step.background);
    EXPECT_EQ(Launcher().Model().Color, 0x00FF00u) << "the menu keeps its own colour";
  }
}

TEST_F(HighContrast, NeverChangesASavedByte) {
  WriteRedBitmap(Folder() / L"red.bmp");
  std::string saved[2];
  for (const bool on : {false, true}) {
    on_ = on;
    WriteMenu({"[Form]", "Color=$00FF00", "Image=.\\red.bmp"});
    OpenShown();
    RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // Started under high contrast, the window shows the system's colour
    // from its first paint.
    EXPECT_EQ(ClientPixel(12, 12), on ? GetSysColor(COLOR_WINDOW) : kGreen);
    Launcher().Close();
    saved[on] = ReadBytes(MenuFile());
    launcher_.reset();
    PumpMessages();
  }
  EXPECT_EQ(saved[1], saved[0]);
  EXPECT_NE(saved[0].find("Color=$00FF00"), std::string::npos);
}

} // namespace
