// Pictures beyond the Windows bitmap in the real Vornel.exe: a PNG with
// alpha, a JPEG and a GIF as the background, PNG and icon files as the
// window icon, and damaged pictures, which are dropped and saved empty.
#include "e2e_fixture.h"
#include "pictures.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;

using E2EPictures = TE2ETest;

constexpr COLORREF kGreen = RGB(0, 255, 0);

bool Near(COLORREF seen, COLORREF wanted, int tolerance) {
  const auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  return close(GetRValue(seen), GetRValue(wanted)) && close(GetGValue(seen), GetGValue(wanted)) &&
         close(GetBValue(seen), GetBValue(wanted));
}

// The value a saved menu file holds for `key` in [Form], "<missing>" for none.
std::string SavedFormValue(const std::vector<std::string>& lines, const std::string& key) {
  bool inForm = false;
  for (const std::string& line : lines) {
    if (!line.empty() && line[0] == '[') inForm = line == "[Form]";
    if (inForm && line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "<missing>";
}

TEST_F(E2EPictures, EachFormatShowsAndADamagedPictureIsSavedEmpty) {
  const struct {
    const wchar_t* image;
    const wchar_t* icon;
    // Client points of the picture at 0, 0 and the colour each shows over
    // the green window.
    struct {
      int x, y;
      COLORREF colour;
      int tolerance;
    } points[2];
    bool imageKept, iconKept;
  } cases[] = {
      // Opaque red, then fully transparent; a damaged icon beside it.
      {L"alpha.png", L"cut-short.png", {{1, 1, RGB(255, 0, 0), 0}, {4, 1, kGreen, 0}}, true, false},
      {L"blue.jpg", L"icon.png", {{1, 1, RGB(0, 0, 255), 8}, {20, 1, kGreen, 0}}, true, true},
      // The first frame is red, the second blue.
      {L"frames.gif", L"sizes.ico", {{1, 1, RGB(255, 0, 0), 0}, {9, 1, kGreen, 0}}, true, true},
      {L"damaged.png", L"huge.png", {{1, 1, kGreen, 0}, {4, 1, kGreen, 0}}, false, false},
  };
  for (const auto& c : cases) {
    const std::string image = Utf8(c.image), icon = Utf8(c.icon);
    SCOPED_TRACE(image + ", " + icon);
    for (const wchar_t* file : {c.image, c.icon})
      fs::copy_file(TestPicture(file), Path(file), fs::copy_options::overwrite_existing);
    WriteMenu({L"[Form]", L"Color=$00FF00", std::wstring(L"Image=.\\") + c.image,
               std::wstring(L"Icon=.\\") + c.icon});
    {
      TSession session(folder_, L"");
      for (const auto& point : c.points) {
        // The first paint may follow the showing of the window a little later.
        EXPECT_TRUE(WaitUntil(
            [&] {
              return Near(ScreenPixel(session.Window(), point.x, point.y), point.colour,
                          point.tolerance);
            },
            kPatience))
            << "at " << point.x << ", " << point.y << ": " << std::hex
            << ScreenPixel(session.Window(), point.x, point.y);
      }
      session.Click(24);
      session.WaitClosed();
    }
    const std::vector<std::string> saved = ReadLines(Path(L"Vornel.dat"));
    EXPECT_EQ(SavedFormValue(saved, "Image"), c.imageKept ? ".\\" + image : "");
    EXPECT_EQ(SavedFormValue(saved, "Icon"), c.iconKept ? ".\\" + icon : "");
  }
}

} // namespace
