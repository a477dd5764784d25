// The background picture, the window icon, the title and the frame.
#include "launcher_fixture.h"

#include "core/inifile.h"
#include "toolkit/text.h"

namespace {

namespace fs = std::filesystem;

using Picture = LauncherTest;

// Gives the launcher pictures, icons and frame settings through the menu file or ApplyModel, then
// checks the name kept in the model, the loaded object, and the window's pixels or styles. A
// reference that fails to load comes back from Model() as an empty name, and that empty name is
// what a later close saves. Tests that go through several menus destroy the launcher and pump
// messages between rounds, so each round starts with a new window.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Points of a 32 x 32 icon that tell two pictures apart.
std::vector<COLORREF> IconSamples(HICON icon) {
  // Both loops visit 2, 7, 12, 17, 22 and 27, which gives 36 points spread over the icon. Vectors
  // from two icons can be compared directly because the order is fixed.
  std::vector<COLORREF> samples;
  for (int y = 2; y < 32; y += 5)
    for (int x = 2; x < 32; x += 5)
      samples.push_back(IconPixel(icon, x, y));
  return samples;
}

// The handle still belongs to the launcher, so callers must not destroy it.
HICON WindowIcon(HWND window) {
  return reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, ICON_BIG, 0));
}

// The default tells a key that is absent from one that is present but empty; the tests expect the
// latter for a dropped reference.
std::string SavedValue(const fs::path& file, const char* key) {
  return TIniFile(file).Load().ReadString("Form", key, "<missing>");
}

TEST_F(Picture, ProgramRelativePathIsReadFromTheProgramFolder) {
  const fs::path elsewhere = Folder() / L"elsewhere";
  fs::create_directory(elsewhere);
  // The two bitmaps differ in width, 3 against 5, so the width alone tells which file was loaded.
  WriteBitmapFile(Folder() / L"pic.bmp", 3, 2, kRed);
  WriteBitmapFile(elsewhere / L"other.bmp", 5, 4, kBlue);
  // Must come before the change of directory, since start-up itself switches to the program
  // folder.
  Open();
  // From here on the current directory is not the program folder.
  ASSERT_TRUE(SetCurrentDirectoryW(elsewhere.c_str()));
  const struct {
    const char* stored;
    bool loads;
    int width;
  } cases[] = {
      {".\\pic.bmp", true, 3},    // the program folder, whatever the current one
      {"pic.bmp", false, 0},      // relative: the current directory, which lacks it
      {"other.bmp", true, 5},     // found in the current directory
      {".\\other.bmp", false, 0}, // not in the program folder
      {"missing.bmp", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    TMenuModel menu = Launcher().Model();
    menu.ImageFile = c.stored;
    Launcher().ApplyModel(menu);
    EXPECT_EQ(Launcher().Model().ImageFile, c.loads ? c.stored : "");
    // The model carries over from case to case, so a failed load also has to discard the picture
    // before it: ".\pic.bmp" loads with width 3, then "pic.bmp" is sought in the other folder,
    // fails and leaves none.
    EXPECT_EQ(Launcher().Picture().Empty(), !c.loads);
    if (c.loads) {
      EXPECT_EQ(Launcher().Picture().Width(), c.width);
    }
  }
  const std::string full = PathToText(elsewhere / L"other.bmp");
  TMenuModel menu = Launcher().Model();
  menu.ImageFile = full;
  Launcher().ApplyModel(menu);
  EXPECT_EQ(Launcher().Model().ImageFile, full) << "a full path is used as it stands";
}

TEST_F(Picture, BrokenReferencesAreDroppedSilentlyAndSavedEmpty) {
  WriteBytes(Folder() / L"fake.bmp", "this is text, not a picture");
  WriteBytes(Folder() / L"fake.ico", "nor is this an icon");
  const struct {
    const char* image;
    const char* icon;
  } cases[] = {
      {".\\missing.bmp", ".\\missing.ico"},
      {".\\fake.bmp", ".\\fake.ico"},
      {"fake.bmp", "fake.ico"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    WriteMenu({"[Form]", std::string("Image=") + c.image, std::string("Icon=") + c.icon});
    TBoxSeen box;
    {
      const TBoxAnswer answer(box, IDOK);
      Open();
      // Pumped while the answer is still in place, so that a box raised by a posted message would
      // be caught as well.
      PumpMessages();
    }
    EXPECT_FALSE(box.shown) << "a message appeared";
    EXPECT_EQ(Launcher().Model().ImageFile, "");
    EXPECT_EQ(Launcher().Model().IconFile, "");
    EXPECT_TRUE(Launcher().Picture().Empty());
    EXPECT_EQ(IconSamples(WindowIcon(Window())), IconSamples(Launcher().BuiltInIcon().Handle()));
    // The save takes the names from the model, where the failed loads have already emptied them,
    // so the broken references disappear from the file.
    Launcher().Close();
    EXPECT_EQ(SavedValue(MenuFile(), "Image"), "");
    EXPECT_EQ(SavedValue(MenuFile(), "Icon"), "");
    launcher_.reset();
    PumpMessages();
  }
}

TEST_F(Picture, IconFileBecomesWindowAndApplicationIcon) {
  WriteIconFile(Folder() / L"menu.ico", kRed);
  WriteMenu({"[Form]", "Icon=.\\menu.ico", "Title=ディスク メニュー"});
  Open();
  EXPECT_EQ(Launcher().Model().IconFile, ".\\menu.ico");
  EXPECT_EQ(IconPixel(WindowIcon(Window()), 16, 16), kRed);
  // The window and the application hold their icons separately, so both are checked, here and
  // after the fallback.
  EXPECT_EQ(IconPixel(Application.Icon().Handle(), 16, 16), kRed);
  EXPECT_EQ(Application.Title(), "ディスク メニュー") << "the task-bar text follows the title";
  // The built-in icon was kept aside before the menu's icon came.
  EXPECT_NE(IconSamples(Launcher().BuiltInIcon().Handle()), IconSamples(WindowIcon(Window())));

  // An icon that can no longer be read falls back to the built-in one.
  TMenuModel menu = Launcher().Model();
  // Names a file that was never written, so the load fails and the red icon must give way in both
  // places.
  menu.IconFile = ".\\gone.ico";
  Launcher().ApplyModel(menu);
  EXPECT_EQ(Launcher().Model().IconFile, "");
  const auto builtIn = IconSamples(Launcher().BuiltInIcon().Handle());
  EXPECT_EQ(IconSamples(WindowIcon(Window())), builtIn);
  EXPECT_EQ(IconSamples(Application.Icon().Handle()), builtIn);
}

TEST_F(Picture, WithoutIconTheBuiltInIconShows) {
  Open();
  // Without this check, two empty icons could compare as equal below.
  ASSERT_FALSE(Launcher().BuiltInIcon().Empty()) << "the program's icon resource is missing";
  EXPECT_EQ(IconSamples(WindowIcon(Window())), IconSamples(Launcher().BuiltInIcon().Handle()));
  EXPECT_EQ(IconSamples(Application.Icon().Handle()),
            IconSamples(Launcher().BuiltInIcon().Handle()));
}

// The 4 x 4 dot at (2, 3) covers x 2 to 5 and y 3 to 6, so (6, 7) lies just past its corner. At
// (-2, -1) only x 0 to 1 and y 0 to 2 remain visible, so (0, 0) is red and (2, 3) shows the window
// colour.
TEST_F(Picture, PaintedAtItsPlaceClippedAtTheEdges) {
  WriteBitmapFile(Folder() / L"dot.bmp", 4, 4, kRed);
  const struct {
    const char* left;
    const char* top;
    POINT inside, outside;
  } cases[] = {
      {"2", "3", {2, 3}, {6, 7}},
      {"-2", "-1", {0, 0}, {2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    WriteMenu({"[Form]", "Image=.\\dot.bmp", std::string("ImageLeft=") + c.left,
               std::string("ImageTop=") + c.top, "Color=$00FF00"});
    OpenShown();
    // Forces the painting to finish before the pixels are read.
    RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(ClientPixel(Window(), c.inside.x, c.inside.y), kRed);
    EXPECT_EQ(ClientPixel(Window(), c.outside.x, c.outside.y), RGB(0, 255, 0));
    launcher_.reset();
    PumpMessages();
  }
}

TEST_F(Picture, NoPictureShowsTheColourOnly) {
  WriteBitmapFile(Folder() / L"dot.bmp", 4, 4, kRed);
  WriteMenu({"[Form]", "Color=$00FF00", "Image=.\\dot.bmp"});
  OpenShown();
  // The picture stays loaded while the menu no longer names it.
  TMenuModel menu = Launcher().Model();
  // An empty name differs from one that fails to load: the picture object is kept. Painting
  // therefore has to go by the name in the model, not by whether a picture is loaded.
  menu.ImageFile = "";
  Launcher().ApplyModel(menu);
  // If the picture had been unloaded, the pixel check below would prove nothing about the
  // painting.
  ASSERT_FALSE(Launcher().Picture().Empty());
  RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  EXPECT_EQ(ClientPixel(Window(), 1, 1), RGB(0, 255, 0));
}

// Width and height are those of the client area; frame is the state expected after opening, before
// the test flips it.
struct TFrameCase {
  const char* name;
  const char* hideBar;
  int width, height;
  bool frame;
};

class Frame : public LauncherTest, public testing::WithParamInterface<TFrameCase> {};

TEST_P(Frame, KeepsTheClientSizeBothWays) {
  const TFrameCase& c = GetParam();
  WriteMenu({"[Form]", std::string("HideBar=") + c.hideBar, "Width=" + std::to_string(c.width),
             "Height=" + std::to_string(c.height)});
  Open();
  EXPECT_EQ(HasStyle(Window(), WS_CAPTION), c.frame);
  EXPECT_EQ(HasStyle(Window(), WS_SYSMENU), c.frame) << "no close box without the frame";
  EXPECT_EQ(Launcher().BorderStyle(), c.frame ? bsSingle : bsNone);
  auto client = ClientSize(Window());
  EXPECT_EQ(client.first, c.width);
  EXPECT_EQ(client.second, c.height);

  TMenuModel menu = Launcher().Model();
  // Asks for the opposite of the current state: a framed window has HideBar false and now gets
  // true, and the reverse. The outer size has to change with the border for the client size to
  // stay the same.
  menu.HideBar = c.frame;
  Launcher().ApplyModel(menu);
  EXPECT_EQ(HasStyle(Window(), WS_CAPTION), !c.frame);
  client = ClientSize(Window());
  EXPECT_EQ(client.first, c.width);
  EXPECT_EQ(client.second, c.height);
}

// HideBar is read as a number: -1 is not zero and hides the frame, while the word True is no
// number and leaves it on.
const TFrameCase kFrameCases[] = {
    {"Framed", "0", 300, 200, true},
    {"Frameless", "1", 300, 200, false},
    {"MinusOneIsTrue", "-1", 449, 297, false},
    {"WordIsNotTrue", "True", 520, 140, true},
};

INSTANTIATE_TEST_SUITE_P(Launcher, Frame, testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
