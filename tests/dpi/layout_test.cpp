// The launcher and its dialogs on the session's screen: every place and size
// is the design's scaled by its edges, read back as the design's, and a menu
// edited and saved there is the same file as one saved at 96 DPI.
#include "dpi_session.h"

#include "core/initext.h"
#include "core/menudata.h"
#include "core/menufile.h"

#include "forms/DeBtn.h"
#include "forms/Deform.h"
#include "form_readers.h"
#include "launcher_fixture.h"

#include <string>

namespace {

// Two buttons that touch (B1's right edge is B2's left) and one whose edges
// fall between pixels at every DPI here.
const char* const kMenu = "[Form]\r\n"
                          "Title=Scaled\r\n"
                          "Width=401\r\n"
                          "Height=263\r\n"
                          "Color=16777215\r\n"
                          "Image=.\\pic.bmp\r\n"
                          "ImageLeft=37\r\n"
                          "ImageTop=21\r\n"
                          "[B1]\r\n"
                          "Left=10\r\n"
                          "Top=10\r\n"
                          "Width=33\r\n"
                          "Height=21\r\n"
                          "[B2]\r\n"
                          "Left=43\r\n"
                          "Top=10\r\n"
                          "Width=33\r\n"
                          "Height=21\r\n"
                          "[B3]\r\n"
                          "Left=131\r\n"
                          "Top=77\r\n"
                          "Width=101\r\n"
                          "Height=27\r\n";

RECT ScaledRect(int left, int top, int width, int height, int dpi) {
  return {MulDiv(left, dpi, 96), MulDiv(top, dpi, 96), MulDiv(left + width, dpi, 96),
          MulDiv(top + height, dpi, 96)};
}

void ExpectRect(HWND window, const RECT& expected) {
  const RECT actual = ChildRect(window);
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.right, expected.right);
  EXPECT_EQ(actual.bottom, expected.bottom);
}

LONG FontHeight(HWND window) {
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfHeight;
}

template <class Dialog> class Scaled : public LauncherDialogTest<Dialog> {
protected:
  Scaled() : LauncherDialogTest<Dialog>(false) {}
  void SetUp() override {
    ASSERT_EQ(ScreenDpi(), SessionDpi()) << "the session's DPI did not take";
    this->Start(kMenu);
    if (this->HasFatalFailure()) return;
    // The picture the menu names, loaded once it is there.
    WriteBitmapFile(this->Folder() / L"pic.bmp", 6, 4, RGB(255, 0, 0));
    TMenuModel menu = L().Model();
    menu.ImageFile = ".\\pic.bmp";
    L().ApplyModel(menu);
  }
  TForm1& L() { return *this->launcher_; }

  // Every button's window against its entry's design bounds at `dpi`, and
  // the launcher's client area.
  void ExpectLauncherAt(int dpi) {
    RECT client{};
    GetClientRect(L().EnsureWindow(), &client);
    EXPECT_EQ(client.right, MulDiv(401, dpi, 96));
    EXPECT_EQ(client.bottom, MulDiv(263, dpi, 96));
    EXPECT_EQ(L().ClientWidth(), 401);
    EXPECT_EQ(L().ClientHeight(), 263);
    for (int n = 1; n <= kCommandCount; ++n) {
      SCOPED_TRACE(n);
      const TCommand entry = L().Model().Commands[n];
      ExpectRect(L().EntryButton(n).EnsureWindow(),
                 ScaledRect(entry.Left, entry.Top, entry.Width, entry.Height, dpi));
      EXPECT_EQ(L().EntryButton(n).Left(), entry.Left);
      EXPECT_EQ(L().EntryButton(n).Width(), entry.Width);
      EXPECT_EQ(FontHeight(L().EntryButton(n).EnsureWindow()), MulDiv(-13, dpi, 96));
    }
  }
};

using LauncherScaled = Scaled<TForm3>;

TEST_F(LauncherScaled, ButtonsAndClientAreaScaleByTheirEdges) {
  // The menu file's values reach the model unscaled.
  EXPECT_EQ(L().Model().Commands[3].Left, 131);
  EXPECT_EQ(L().Model().Commands[3].Width, 101);
  ExpectLauncherAt(SessionDpi());
  // Touching in the design, touching on the screen.
  EXPECT_EQ(ChildRect(L().EntryButton(1).EnsureWindow()).right,
            ChildRect(L().EntryButton(2).EnsureWindow()).left);
}

TEST_F(LauncherScaled, PictureLandsAtItsScaledPlaceAndSize) {
  RECT client{};
  GetClientRect(L().EnsureWindow(), &client);
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  const HBITMAP target = CreateCompatibleBitmap(screen, client.right, client.bottom);
  ReleaseDC(nullptr, screen);
  const HGDIOBJ old = SelectObject(dc, target);
  SendMessageW(L().EnsureWindow(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  const RECT place = ScaledRect(37, 21, 6, 4, SessionDpi());
  // Inside, every pixel is the picture's; a pixel beyond each edge is not.
  for (int y = place.top; y < place.bottom; ++y)
    for (int x = place.left; x < place.right; ++x)
      EXPECT_EQ(GetPixel(dc, x, y), RGB(255, 0, 0)) << x << "," << y;
  EXPECT_EQ(GetPixel(dc, place.left - 1, place.top), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, place.right, place.top), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, place.left, place.top - 1), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, place.left, place.bottom), RGB(255, 255, 255));
  SelectObject(dc, old);
  DeleteObject(target);
  DeleteDC(dc);
}

TEST_F(LauncherScaled, MovedToAnotherMonitorTheLayoutFollowsItsDpi) {
  RECT outer{};
  GetWindowRect(L().EnsureWindow(), &outer);
  const int start = SessionDpi();
  // There and back: the design sizes survive both moves.
  for (const int dpi : {start == 192 ? 120 : 192, start}) {
    SCOPED_TRACE(dpi);
    RECT suggested{outer.left + 7, outer.top + 5, outer.left + 400, outer.top + 300};
    SendMessageW(L().EnsureWindow(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    ExpectLauncherAt(dpi);
    RECT now{};
    GetWindowRect(L().EnsureWindow(), &now);
    EXPECT_EQ(now.left, suggested.left);
    EXPECT_EQ(now.top, suggested.top);
  }
}

TEST_F(LauncherScaled, ButtonDialogsFieldsScaleAndShowDesignValues) {
  TForm3& d = *dialog_;
  const int dpi = SessionDpi();
  // Rows of the dialog's design, in their group box.
  ExpectRect(d.Edit2.EnsureWindow(), ScaledRect(80, 48, 49, 20, dpi));
  ExpectRect(d.Edit5.EnsureWindow(), ScaledRect(224, 76, 49, 20, dpi));
  ExpectRect(d.Edit6.EnsureWindow(), ScaledRect(16, 20, 246, 20, dpi));
  EXPECT_EQ(d.Edit2.Left(), 80);
  EXPECT_EQ(FontHeight(d.Edit2.EnsureWindow()), MulDiv(d.Font().Height(), dpi, 96));
  // The extension's fields and the width it opens to scale the same way.
  ExpectRect(d.Edit12.EnsureWindow(), ScaledRect(100, 76, 162, 20, dpi));
  d.BtnMore.Click();
  RECT client{};
  GetClientRect(d.EnsureWindow(), &client);
  EXPECT_EQ(client.right, MulDiv(794, dpi, 96));
  EXPECT_EQ(d.ClientWidth(), 794);
  d.BtnMore.Click();
  EXPECT_EQ(d.ClientWidth(), 482);
}

// What the menu file holds after the edits below, made by the portable core
// alone: no window, no DPI. The launcher saves exactly this at 96 DPI.
std::string SavedWithoutScreen() {
  TIniText ini{std::string(kMenu)};
  TMenuModel model;
  ReadIniFile(model, ini, "Tavrelix");
  model.ImageFile = ".\\pic.bmp";
  TCommand& entry = model.Commands[3];
  entry.Left = 17;
  entry.Top = 45;
  entry.Width = 93;
  entry.Height = 31;
  WriteIniFile(model, ini);
  return ini.Bytes();
}

// The same edits, made through the dialog's fields, give the same bytes at
// any DPI.
TEST_F(LauncherScaled, MenuEditedAndSavedIsTheSameFileAsAt96) {
  TForm3& d = *dialog_;
  TModalScript script;
  script
      .Do([&] {
        ChooseLine(d.ListBox1.EnsureWindow(), 2);
        TypeText(d.Edit2.EnsureWindow(), L"17");
        TypeText(d.Edit3.EnsureWindow(), L"45");
        TypeText(d.Edit4.EnsureWindow(), L"93");
        TypeText(d.Edit5.EnsureWindow(), L"31");
      })
      .Do([&] { Click(d.BitBtn1.EnsureWindow()); });
  Open(L().mnuButton, script);
  ASSERT_TRUE(script.Finished()) << script.Failure();
  EXPECT_EQ(ChildRect(L().EntryButton(3).EnsureWindow()).right, MulDiv(17 + 93, SessionDpi(), 96));
  L().Close();
  EXPECT_EQ(ReadBytes(MenuFile()), SavedWithoutScreen());
}

using DesignScaled = Scaled<TForm2>;

TEST_F(DesignScaled, WindowDesignDialogsFieldsScaleAndShowDesignValues) {
  TForm2& d = *dialog_;
  const int dpi = SessionDpi();
  ExpectRect(d.Edit1.EnsureWindow(), ScaledRect(104, 16, 217, 20, dpi));
  ExpectRect(d.Edit2.EnsureWindow(), ScaledRect(104, 88, 65, 20, dpi));
  ExpectRect(d.Edit6.EnsureWindow(), ScaledRect(104, 184, 57, 20, dpi));
  EXPECT_EQ(d.Edit2.Width(), 65);
}

// The colour field's room is measured on the screen; the text is fitted to
// it in the screen's pixels, where a trip through design pixels could leave
// it a pixel wider than the room.
TEST_F(DesignScaled, TheColourFieldsTextFitsItsRoomOnTheScreen) {
  L().SetColor(clBtnFace);
  int width = 0, room = 0;
  TModalScript script;
  script.Do([&] {
    width = ShownTextWidth(dialog_->Edit4.EnsureWindow());
    room = TextRoom(dialog_->Edit4.EnsureWindow());
  });
  script.Do([&] { Click(dialog_->BitBtn2.EnsureWindow()); });
  Open(L().mnuForm, script);
  ASSERT_TRUE(script.Finished()) << script.Failure();
  EXPECT_GT(width, 0);
  EXPECT_LT(width, room) << "a pixel is kept free beside the text";
}

} // namespace
