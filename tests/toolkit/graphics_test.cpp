// Pictures and fonts: loading, failing, copying.
#include "pictures.h"
#include "toolkit_helpers.h"

#include <gtest/gtest.h>

namespace {

class GraphicsTest : public testing::Test {
protected:
  // The test framework makes a new fixture object for each test, so each test has its own folder
  // object for the files it writes.
  TTempDir folder;
  void TearDown() override { PumpMessages(); }
};

TEST_F(GraphicsTest, ABitmapFileLoadsWithItsSize) {
  // Width and height differ, so a mix-up of the two would show.
  WriteBitmapFile(folder.Path() / L"logo.bmp", 37, 21, RGB(0, 128, 0));
  TBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  bitmap.LoadFromFile(folder.Path() / L"logo.bmp");
  EXPECT_FALSE(bitmap.Empty());
  EXPECT_EQ(bitmap.Width(), 37);
  EXPECT_EQ(bitmap.Height(), 21);
}

TEST_F(GraphicsTest, ABitmapThatCannotBeLoadedThrowsAndKeepsThePicture) {
  WriteBitmapFile(folder.Path() / L"good.bmp", 8, 8, RGB(1, 2, 3));
  WriteBytes(folder.Path() / L"text.bmp", "not a bitmap at all\r\n");
  WriteBytes(folder.Path() / L"empty.bmp", "");
  WriteIconFile(folder.Path() / L"icon.bmp", RGB(0, 0, 0));
  // Four ways to fail: no file, text, no content, and an icon under a bitmap's name. The last
  // shows that the content decides and not the extension.
  const wchar_t* const failing[] = {L"missing.bmp", L"text.bmp", L"empty.bmp", L"icon.bmp"};
  for (const wchar_t* name : failing) {
    TBitmap bitmap;
    // A good picture is loaded first in each round, so the width of 8 checked below proves that
    // the failed load left it alone.
    bitmap.LoadFromFile(folder.Path() / L"good.bmp");
    EXPECT_THROW(bitmap.LoadFromFile(folder.Path() / name), EToolkitError) << Narrow(name);
    EXPECT_EQ(bitmap.Width(), 8) << "the old picture stays";
  }
}

// A translucent picture drawn over white at 96 DPI and scaled to 192: its
// clear pixels show the white, and scaled, its neighbours blend smoothly
// rather than each being doubled.
TEST_F(GraphicsTest, ATranslucentPictureIsBlendedAndScaledSmoothly) {
  TBitmap bitmap;
  bitmap.LoadFromFile(TestPicture(L"pair.png"));
  ASSERT_TRUE(bitmap.Translucent());
  BITMAPINFO info{};
  // The negative height makes the first row the top one.
  info.bmiHeader = {sizeof info.bmiHeader, 8, -8, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HDC dc = CreateCompatibleDC(nullptr);
  const HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(target, nullptr);
  const HGDIOBJ old = SelectObject(dc, target);
  const auto matches = [](COLORREF seen, COLORREF wanted) {
    // Allows 3 steps of difference per channel, because blending and scaling round: three quarters
    // of 255 is 191.25, while the table says 191.
    const auto close = [](int a, int b) { return a - b <= 3 && b - a <= 3; };
    return close(GetRValue(seen), GetRValue(wanted)) && close(GetGValue(seen), GetGValue(wanted)) &&
           close(GetBValue(seen), GetBValue(wanted));
  };
  // At 192 each picture pixel becomes two. The middle of target column 1 lies a quarter of the way
  // from the red pixel to the blue one, giving 191 red and 64 blue; column 2 lies three quarters
  // along and gives the reverse. Plain doubling would give pure red and pure blue there.
  const struct {
    int dpi;
    struct {
      int x, y;
      COLORREF colour;
    } points[4];
  } cases[] = {
      {96,
       {{0, 0, RGB(255, 0, 0)},
        {1, 0, RGB(0, 0, 255)},
        {0, 1, RGB(255, 255, 255)},
        {2, 0, RGB(255, 255, 255)}}},
      // Three quarters of the red and one of the blue between them.
      {192,
       {{0, 0, RGB(255, 0, 0)},
        {1, 0, RGB(191, 0, 64)},
        {2, 0, RGB(64, 0, 191)},
        {0, 3, RGB(255, 255, 255)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    // Back to white for each case, or the pixels that should show white could still hold the
    // drawing before.
    PatBlt(dc, 0, 0, 8, 8, WHITENESS);
    TCanvas(dc, RECT{0, 0, 8, 8}, c.dpi).Draw(0, 0, bitmap);
    // The system may hold drawing calls back in a batch, so they are carried out before the pixels
    // are read.
    GdiFlush();
    for (const auto& point : c.points) {
      const COLORREF seen = GetPixel(dc, point.x, point.y);
      EXPECT_TRUE(matches(seen, point.colour))
          << point.x << ", " << point.y << ": " << std::hex << seen;
    }
  }
  // The target must be out of the context before it is deleted, and the context goes last.
  SelectObject(dc, old);
  DeleteObject(target);
  DeleteDC(dc);
}

TEST_F(GraphicsTest, AnIconThatCannotBeLoadedThrows) {
  WriteBytes(folder.Path() / L"text.ico", "plain text");
  WriteBitmapFile(folder.Path() / L"bitmap.ico", 32, 32, RGB(0, 0, 0));
  for (const wchar_t* name : {L"missing.ico", L"text.ico", L"bitmap.ico"}) {
    // A new icon for each name, so Empty also shows that a failed first load leaves nothing
    // behind.
    TIcon icon;
    EXPECT_THROW(icon.LoadFromFile(folder.Path() / name), EToolkitError) << Narrow(name);
    EXPECT_TRUE(icon.Empty());
  }
}

TEST_F(GraphicsTest, AnAssignedIconSharesThePictureAndOutlivesItsSource) {
  WriteIconFile(folder.Path() / L"red.ico", RGB(255, 0, 0));
  WriteIconFile(folder.Path() / L"blue.ico", RGB(0, 0, 255));
  TIcon source;
  source.LoadFromFile(folder.Path() / L"red.ico");
  EXPECT_EQ(IconPixel(source.Handle(), 5, 5), RGB(255, 0, 0));
  TIcon copy;
  int changes = 0;
  copy.OnChange = [&changes] { ++changes; };
  copy.Assign(source);
  EXPECT_EQ(changes, 1);
  ASSERT_FALSE(copy.Empty());
  // A bare handle does not count as a holder. It is kept only to ask at the end whether the icon
  // still exists.
  const HICON red = copy.Handle();

  source.LoadFromFile(folder.Path() / L"blue.ico");
  EXPECT_EQ(IconPixel(source.Handle(), 5, 5), RGB(0, 0, 255));
  EXPECT_EQ(IconPixel(copy.Handle(), 5, 5), RGB(255, 0, 0)) << "the copy kept its picture";

  // Now both objects hold the red icon. Clearing one must leave it alive for the other; it is
  // freed only when copy takes over the empty source below.
  source.Assign(copy);
  source.Clear();
  EXPECT_EQ(IconPixel(copy.Handle(), 5, 5), RGB(255, 0, 0)) << "freed with its last holder only";
  copy.Assign(source);
  EXPECT_TRUE(copy.Empty());
  ICONINFO info{};
  // GetIconInfo fails for a handle whose icon has been destroyed, which is how the test sees that
  // it was freed.
  EXPECT_FALSE(GetIconInfo(red, &info)) << "the last holder frees it";
}

TEST_F(GraphicsTest, AChangeOfAnIconIsReported) {
  WriteIconFile(folder.Path() / L"red.ico", RGB(255, 0, 0));
  TIcon icon;
  int changes = 0;
  icon.OnChange = [&changes] { ++changes; };
  icon.LoadFromFile(folder.Path() / L"red.ico");
  EXPECT_EQ(changes, 1);
  EXPECT_THROW(icon.LoadFromFile(folder.Path() / L"missing.ico"), EToolkitError);
  EXPECT_EQ(changes, 1) << "a failed load changes nothing";
}

TEST_F(GraphicsTest, FontSizeAndHeightConvertAtNinetySixPixelsPerInch) {
  const HDC screen = GetDC(nullptr);
  const int ppi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // The table below holds only at this resolution, so the test stops here on another one.
  ASSERT_EQ(ppi, 96) << "the designs are made for 96 pixels per inch";
  struct TCase {
    int height, size;
  };
  // A size is the height times 72 / 96, rounded: 13 gives 9.75, so 10, and 11 gives 8.25, so 8.
  // The way back rounds too: 20 points are 26.67 pixels, so 27. These pairs survive both
  // directions.
  const TCase cases[] = {{-13, 10}, {-12, 9}, {-16, 12}, {-11, 8}, {-27, 20}};
  for (const TCase& c : cases) {
    TFont font;
    font.SetHeight(c.height);
    EXPECT_EQ(font.Size(), c.size) << c.height;
    font.SetSize(c.size);
    EXPECT_EQ(font.Height(), c.height) << c.size;
  }
}

TEST_F(GraphicsTest, AssigningAFontCopiesEveryAttributeButNotItsOwner) {
  TFont source;
  source.SetName("ＭＳ Ｐゴシック");
  source.SetHeight(-13);
  source.SetCharset(SHIFTJIS_CHARSET);
  source.SetBold(true);
  source.SetItalic(true);
  source.SetColor(clRed);
  int sourceChanges = 0;
  // Set only after the source is complete, so the count covers what happens from here on.
  source.OnChange = [&sourceChanges] { ++sourceChanges; };

  TFont target;
  int targetChanges = 0;
  target.OnChange = [&targetChanges] { ++targetChanges; };
  target.Assign(source);
  EXPECT_EQ(target.Name(), source.Name());
  EXPECT_EQ(target.Height(), -13);
  EXPECT_EQ(target.Charset(), SHIFTJIS_CHARSET);
  EXPECT_TRUE(target.Bold());
  EXPECT_TRUE(target.Italic());
  EXPECT_EQ(target.Color(), clRed);
  // One report for the whole assignment, although six attributes were copied.
  EXPECT_EQ(targetChanges, 1);
  target.SetBold(false);
  // The change to the target must not reach the source's handler, so the handler is not among the
  // things copied.
  EXPECT_EQ(sourceChanges, 0);
  EXPECT_TRUE(source.Bold());

  const LOGFONTW logFont = target.ToLogFont();
  EXPECT_STREQ(logFont.lfFaceName, L"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF");
  TFont back;
  // The system's font description has no colour, so the colour is not compared after this round
  // trip. The target's bold was switched off above, and that is what must come back.
  back.AssignLogFont(logFont);
  EXPECT_EQ(back.Name(), source.Name());
  EXPECT_EQ(back.Height(), -13);
  EXPECT_FALSE(back.Bold());
  EXPECT_TRUE(back.Italic());
}

TEST_F(GraphicsTest, SystemColoursAreLookedUpAndRgbColoursPassUnchanged) {
  EXPECT_EQ(ColorToRGB(clInfoBk), GetSysColor(COLOR_INFOBK));
  EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(ColorToRGB(clWindowText), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(ColorToRGB(0x00123456), 0x00123456u);
}

} // namespace
