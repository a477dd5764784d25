// Background pictures and window icons in the formats beyond the Windows
// bitmap (PNG with alpha, JPEG, GIF), and hostile picture files.
#include "launcher_fixture.h"
#include "pictures.h"

#include "core/inifile.h"

#include <cstdio>
#include <cstdlib>

namespace {

namespace fs = std::filesystem;

using PictureFormats = LauncherTest;

// Copies prepared picture files into the program folder, names them in a menu as background or
// icon, and checks what the launcher loads and paints. Good files are judged by width and by
// single pixels on a green window, so that transparency and the picture's edges show. Unusable
// ones must end as empty names in the model and, after the close, in the saved file, without any
// message box.
constexpr COLORREF kGreen = RGB(0, 255, 0);

// A COLORREF keeps red in the lowest byte, so pure red prints as 0x0000FF and pure blue as
// 0xFF0000.
std::string Hex(COLORREF colour) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%06lX", static_cast<unsigned long>(colour));
  return text;
}

// Colours a lossy format or a blend may give a step or two away.
testing::AssertionResult Near(COLORREF seen, COLORREF wanted, int tolerance = 3) {
  const auto channel = [](COLORREF colour, int shift) { return (colour >> shift) & 0xFF; };
  for (int shift : {0, 8, 16}) {
    // The channels are unsigned, so they are cast before subtracting: 0 against 2 gives -2 and a
    // distance of 2, where the unsigned difference would wrap. A distance equal to the tolerance
    // still passes.
    if (std::abs(static_cast<int>(channel(seen, shift)) -
                 static_cast<int>(channel(wanted, shift))) > tolerance)
      return testing::AssertionFailure() << "seen " << Hex(seen) << ", wanted " << Hex(wanted);
  }
  return testing::AssertionSuccess();
}

std::string SavedValue(const fs::path& file, const char* key) {
  return TIniFile(file).Load().ReadString("Form", key, "<missing>");
}

// The name must be a bare file name, as it is used for both source and target. A failed copy
// throws and so fails the test; a target left from before is overwritten.
void CopyPicture(const wchar_t* name, const fs::path& folder) {
  fs::copy_file(TestPicture(name), folder / name, fs::copy_options::overwrite_existing);
}

TEST_F(PictureFormats, DecodedPicturesShowOverTheWindowColour) {
  // In each row the last point lies outside the picture or, for alpha.png, the middle one on a
  // transparent part, and must show the window's green. Half-transparent blue over green gives
  // about 128 blue and 255 - 128 = 127 green, hence RGB(0, 127, 128) with a tolerance of 2.
  const struct {
    const wchar_t* file;
    const char* image;
    int width;
    // Client points and the colour each must show on the green window.
    struct {
      int x, y;
      COLORREF colour;
      int tolerance;
    } points[3];
  } cases[] = {
      // Opaque red, fully transparent, blue at half alpha over the green.
      {L"alpha.png",
       "Image=.\\alpha.png",
       8,
       {{1, 1, RGB(255, 0, 0), 0}, {4, 1, kGreen, 0}, {6, 1, RGB(0, 127, 128), 2}}},
      {L"blue.jpg",
       "Image=.\\blue.jpg",
       16,
       {{1, 1, RGB(0, 0, 255), 8}, {14, 14, RGB(0, 0, 255), 8}, {20, 1, kGreen, 0}}},
      // The first frame only: red, never the second frame's blue.
      {L"frames.gif",
       "Image=.\\frames.gif",
       8,
       {{1, 1, RGB(255, 0, 0), 0}, {7, 7, RGB(255, 0, 0), 0}, {9, 1, kGreen, 0}}},
      // The largest side taken.
      {L"widest.png",
       "Image=.\\widest.png",
       16384,
       {{1, 0, RGB(255, 0, 0), 0}, {300, 0, RGB(255, 0, 0), 0}, {1, 3, kGreen, 0}}},
      // A bitmap as before.
      {L"red.bmp",
       "Image=.\\red.bmp",
       8,
       {{1, 1, RGB(255, 0, 0), 0}, {7, 7, RGB(255, 0, 0), 0}, {8, 1, kGreen, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.image);
    CopyPicture(c.file, Folder());
    WriteMenu({"[Form]", c.image, "Color=$00FF00"});
    OpenShown();
    EXPECT_FALSE(Launcher().Model().ImageFile.empty()) << "the picture did not load";
    // The picture keeps its full decoded width, even where it is far wider than the window.
    EXPECT_EQ(Launcher().Picture().Width(), c.width);
    RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    for (const auto& point : c.points)
      EXPECT_TRUE(Near(ClientPixel(Window(), point.x, point.y), point.colour, point.tolerance))
          << "at " << point.x << ", " << point.y;
    launcher_.reset();
    PumpMessages();
  }
}

// Needs one opaque and one transparent point: the blue shows that the picture was decoded, the
// corner that its transparency survived the conversion to an icon.
TEST_F(PictureFormats, APngIconBecomesTheWindowIconWithItsAlpha) {
  CopyPicture(L"icon.png", Folder());
  WriteMenu({"[Form]", "Icon=.\\icon.png"});
  Open();
  EXPECT_EQ(Launcher().Model().IconFile, ".\\icon.png");
  const HICON icon = reinterpret_cast<HICON>(SendMessageW(Window(), WM_GETICON, ICON_BIG, 0));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(IconPixel(icon, 20, 20), RGB(0, 0, 255));
  // The transparent corner shows what lies beneath (IconPixel's white).
  EXPECT_EQ(IconPixel(icon, 1, 1), RGB(255, 255, 255));
}

TEST_F(PictureFormats, HostilePicturesAreDroppedSilentlyAndSavedEmpty) {
  const wchar_t* const files[] = {
      L"empty.png",     L"signature-only.png", L"garbage.png",   L"cut-short.png", L"damaged.png",
      L"cut-short.gif", L"text.jpg",           L"huge.png",      L"zero.png",      L"huge.gif",
      L"wider.png",     L"taller.png",         L"cut-short.jpg",
  };
  for (const wchar_t* file : files) {
    const std::string name = PathToText(fs::path(file));
    SCOPED_TRACE(name);
    CopyPicture(file, Folder());
    // The same file serves as background and as icon, so both ways of loading have to reject it.
    WriteMenu({"[Form]", "Image=.\\" + name, "Icon=.\\" + name});
    TBoxSeen box;
    {
      // Stays in place through opening, painting and pumping, so a box raised at any of these
      // stages is noticed.
      const TBoxAnswer answer(box, IDOK);
      OpenShown();
      // Painting is part of the test: the window must also draw itself after its picture was
      // dropped.
      RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      PumpMessages();
    }
    EXPECT_FALSE(box.shown) << "a message appeared";
    EXPECT_EQ(Launcher().Model().ImageFile, "");
    EXPECT_EQ(Launcher().Model().IconFile, "");
    EXPECT_TRUE(Launcher().Picture().Empty());
    Launcher().Close();
    // The key must still be there with an empty value; an absent key would read as "<missing>" and
    // fail.
    EXPECT_EQ(SavedValue(MenuFile(), "Image"), "");
    EXPECT_EQ(SavedValue(MenuFile(), "Icon"), "");
    // The old window goes before the next round writes a new menu over the same file.
    launcher_.reset();
    PumpMessages();
  }
}

} // namespace
