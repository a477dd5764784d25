// The window's icons at the session's DPI: the title bar's (small) and the
// task bar's (big) are each the image of their size that the icon holds, not
// one image stretched; for a menu's icon file, a PNG icon and the built-in
// icon, and again after a move to a monitor of another DPI.
#include "dpi_session.h"

#include "launcher_fixture.h"
#include "pictures.h"

#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TIconImage {
  int width = 0, height = 0;
  // Drawn at its own size on white, row by row.
  std::vector<COLORREF> pixels;
  COLORREF Centre() const {
    return pixels[static_cast<std::size_t>(height / 2 * width + width / 2)];
  }
};

TIconImage ImageOf(HICON icon) {
  TIconImage image;
  ICONINFO info{};
  if (!icon || !GetIconInfo(icon, &info)) return image;
  BITMAP bitmap{};
  GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  image.width = bitmap.bmWidth;
  image.height = info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2;
  if (info.hbmColor) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  const HBITMAP canvas = CreateCompatibleBitmap(screen, image.width, image.height);
  const HGDIOBJ old = SelectObject(dc, canvas);
  PatBlt(dc, 0, 0, image.width, image.height, WHITENESS);
  DrawIconEx(dc, 0, 0, icon, image.width, image.height, 0, nullptr, DI_NORMAL);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      image.pixels.push_back(GetPixel(dc, x, y));
  SelectObject(dc, old);
  DeleteObject(canvas);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return image;
}

// sizes.ico: an image of its own at 16, 24, 32 and 48 pixels.
std::optional<COLORREF> SizesIcoColour(int size) {
  switch (size) {
  case 16:
    return RGB(255, 0, 0);
  case 24:
    return RGB(0, 255, 0);
  case 32:
    return RGB(0, 0, 255);
  case 48:
    return RGB(255, 255, 0);
  default:
    // Beyond its largest image the largest is scaled up; between two sizes
    // either neighbour may be taken.
    return size > 48 ? std::optional(RGB(255, 255, 0)) : std::nullopt;
  }
}

class WindowIcon : public LauncherTest {
protected:
  void SetUp() override {
    LauncherTest::SetUp();
    ASSERT_EQ(ScreenDpi(), SessionDpi()) << "the session's DPI did not take";
    // The program's icon, loaded as the main routine loads it.
    Application.Initialize();
  }

  // Both icons of the window at `dpi`: their sizes, and what `check` says of
  // each image of `size` pixels.
  template <class Check> void ExpectIconsAt(int dpi, Check check) {
    const struct {
      WPARAM which;
      int design;
    } icons[] = {{ICON_SMALL, 16}, {ICON_BIG, 32}};
    for (const auto& icon : icons) {
      const int size = MulDiv(icon.design, dpi, 96);
      SCOPED_TRACE(icon.which == ICON_SMALL ? "title bar" : "task bar");
      const TIconImage image =
          ImageOf(reinterpret_cast<HICON>(SendMessageW(Window(), WM_GETICON, icon.which, 0)));
      EXPECT_EQ(image.width, size);
      EXPECT_EQ(image.height, size);
      if (image.width == size && image.height == size) check(size, image);
    }
  }

  // `expect(dpi)` at the session's DPI, then on a monitor of another DPI and back.
  template <class Expect> void ExpectEverywhere(Expect expect) {
    {
      SCOPED_TRACE("at the start");
      expect(SessionDpi());
    }
    RECT outer{};
    GetWindowRect(Window(), &outer);
    for (const int dpi : {SessionDpi() == 192 ? 144 : 192, SessionDpi()}) {
      SCOPED_TRACE(dpi);
      RECT suggested = outer;
      SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                   reinterpret_cast<LPARAM>(&suggested));
      expect(dpi);
    }
  }
  template <class Check> void ExpectIconsEverywhere(Check check) {
    ExpectEverywhere([&](int dpi) { ExpectIconsAt(dpi, check); });
  }
};

TEST_F(WindowIcon, AnIconFileGivesEachSizeItsOwnImage) {
  fs::copy_file(TestPicture(L"sizes.ico"), Folder() / L"sizes.ico");
  WriteMenu({"[Form]", "Icon=.\\sizes.ico"});
  OpenShown();
  ASSERT_EQ(Launcher().Model().IconFile, ".\\sizes.ico");
  ExpectIconsEverywhere([](int size, const TIconImage& image) {
    if (const std::optional<COLORREF> colour = SizesIcoColour(size)) {
      EXPECT_EQ(image.Centre(), *colour) << size << " pixels";
    }
  });
}

TEST_F(WindowIcon, APngIconIsDecodedAtEachSize) {
  fs::copy_file(TestPicture(L"icon.png"), Folder() / L"icon.png");
  WriteMenu({"[Form]", "Icon=.\\icon.png"});
  OpenShown();
  ASSERT_EQ(Launcher().Model().IconFile, ".\\icon.png");
  ExpectIconsEverywhere([](int size, const TIconImage& image) {
    EXPECT_EQ(image.Centre(), RGB(0, 0, 255)) << size << " pixels";
    EXPECT_EQ(image.pixels.front(), RGB(255, 255, 255)) << "the transparent corner";
  });
}

TEST_F(WindowIcon, TheBuiltInIconGivesEachSizeItsOwnImage) {
  OpenShown();
  ExpectIconsEverywhere([](int size, const TIconImage& image) {
    // The resource's own image of that size, as the system picks it.
    const auto own = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, 0));
    ASSERT_NE(own, nullptr);
    const TIconImage expected = ImageOf(own);
    DestroyIcon(own);
    EXPECT_TRUE(image.pixels == expected.pixels) << size << " pixels";
  });
}

// The buttons' icons at the session's DPI: 16 pixels a side at 96 DPI, scaled
// with the DPI, each size the file's own image; a PNG decoded at that size;
// "*" the shell's icon of the target; an icon that cannot be loaded none, its
// name kept; and made again after a move to a monitor of another DPI.
class ButtonIcon : public WindowIcon {
protected:
  TIconImage ShownAt(int n) const {
    return ImageOf(
        reinterpret_cast<HICON>(SendMessageW(ButtonWindow(n), BM_GETIMAGE, IMAGE_ICON, 0)));
  }
  void ExpectButtonsAt(int dpi) {
    const int size = MulDiv(16, dpi, 96);
    const TIconImage ico = ShownAt(1), png = ShownAt(2), shell = ShownAt(3), exit = ShownAt(24);
    for (const TIconImage* image : {&ico, &png, &shell, &exit}) {
      EXPECT_EQ(image->width, size);
      EXPECT_EQ(image->height, size);
    }
    if (ico.width != size || png.width != size || shell.width != size) return;
    if (const std::optional<COLORREF> colour = SizesIcoColour(size)) {
      EXPECT_EQ(ico.Centre(), *colour) << size << " pixels";
    }
    EXPECT_EQ(exit.pixels, ico.pixels) << "the Exit button's icon";
    EXPECT_EQ(png.Centre(), RGB(0, 0, 255)) << size << " pixels";
    EXPECT_EQ(png.pixels.front(), RGB(255, 255, 255)) << "the transparent corner";
    // The target's own icon of that size, as the system picks it from it.
    const auto own = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, 0));
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(shell.pixels == ImageOf(own).pixels) << size << " pixels";
    DestroyIcon(own);
    EXPECT_EQ(SendMessageW(ButtonWindow(4), BM_GETIMAGE, IMAGE_ICON, 0), 0);
    EXPECT_EQ(SendMessageW(ButtonWindow(5), BM_GETIMAGE, IMAGE_ICON, 0), 0);
  }
};

TEST_F(ButtonIcon, EachSizeIsTheFilesOwnImage) {
  fs::copy_file(TestPicture(L"sizes.ico"), Folder() / L"sizes.ico");
  fs::copy_file(TestPicture(L"icon.png"), Folder() / L"icon.png");
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  fs::copy_file(self, Folder() / L"tool.exe");
  WriteMenu({"[B1]", "Icon=.\\sizes.ico", "[B2]", "Icon=.\\icon.png", "[B3]", "Command=.\\tool.exe",
             "Icon=*", "[B4]", "Icon=.\\missing.ico", "[B5]", "Icon=.\\cut-short.png", "[B24]",
             "Icon=.\\sizes.ico"});
  fs::copy_file(TestPicture(L"cut-short.png"), Folder() / L"cut-short.png");
  OpenShown();
  EXPECT_EQ(Launcher().Model().Commands[4].Icon, ".\\missing.ico");
  EXPECT_EQ(Launcher().Model().Commands[5].Icon, ".\\cut-short.png");
  ExpectEverywhere([this](int dpi) { ExpectButtonsAt(dpi); });
}

} // namespace
