// Speed buttons, panels, bevels, pictures and the memo.
#include "toolkit_helpers.h"

#include <gtest/gtest.h>

namespace {

// Checks the form's plainer controls by what Windows itself reports: the messages they answer,
// their parents, styles and fonts, and pixels captured from them. Each test builds its own form
// from one shared layout, so no state passes between tests. The picture, label and bevel are
// children of the panel, and their positions count from its corner, not the form's. Settings made
// before a window exists have to survive until it is created, so the order of setting, showing and
// asking for a handle matters.
struct TShowForm : TForm {
  TListBox ListBox1;
  TSpeedButton SBUp;
  TPanel Panel1;
  TImage ProgramIcon;
  TLabel Label1;
  TBevel Bevel1;
  TMemo Memo1;
  TShowForm() : TForm(kTestDesign) {
    const TControlRow rows[] = {
        {ListBox1, "ListBox1", "", 8, 8, 201, 161},
        {SBUp, "SBUp", "", 216, 56, 25, 25},
        {Panel1, "Panel1", "", 250, 8, 170, 120},
        {ProgramIcon, "ProgramIcon", "", 16, 16, 64, 64, 0, &Panel1},
        {Label1, "Label1", "Tavrelix", 96, 16, 60, 13, 0, &Panel1},
        {Bevel1, "Bevel1", "", 96, 104, 60, 2, 0, &Panel1},
        {Memo1, "Memo1", "", 8, 175, 400, 45},
    };
    CreateControls(rows);
  }
};

class StaticsTest : public testing::Test {
protected:
  TTempDir folder;
  void TearDown() override { PumpMessages(); }
};

TEST_F(StaticsTest, ASpeedButtonClicksWithoutTakingTheFocus) {
  TShowForm form;
  form.Show();
  int clicks = 0;
  form.SBUp.OnClick = [&clicks] { ++clicks; };
  form.ListBox1.SetFocus();
  SendMessageW(form.SBUp.EnsureWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SendMessageW(form.SBUp.EnsureWindow(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(GetFocus() == form.ListBox1.Window()) << "the list keeps the focus";
  EXPECT_EQ(form.SBUp.TabOrder(), -1);

  // Released outside the button: no click.
  SendMessageW(form.SBUp.EnsureWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  SendMessageW(form.SBUp.EnsureWindow(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 100));
  SendMessageW(form.SBUp.EnsureWindow(), WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
  EXPECT_EQ(clicks, 1);
}

TEST_F(StaticsTest, ASpeedButtonsArrowLeavesItsBackgroundColourOut) {
  // An arrow picture whose background (the bottom-left pixel) is magenta.
  WriteBitmapFile(folder.Path() / L"arrow.bmp", 20, 20, RGB(255, 0, 255), RGB(0, 0, 0));
  TShowForm form;
  form.SBUp.Glyph().LoadFromFile(folder.Path() / L"arrow.bmp");
  form.Show();
  const TCapture shot(form.SBUp);
  // The picture stands centred: (2, 2) to (22, 22) in the 25 x 25 button.
  EXPECT_EQ(shot.Pixel(12, 12), RGB(0, 0, 0)) << "the arrow itself";
  // With the picture starting at (2, 2), this is its own pixel (2, 2), magenta in the file; seeing
  // the button face here means that colour was not drawn.
  EXPECT_EQ(shot.Pixel(4, 4), GetSysColor(COLOR_BTNFACE)) << "its background left out";
}

TEST_F(StaticsTest, APictureShowsItsBitmapAtTheTopLeftCorner) {
  WriteBitmapFile(folder.Path() / L"logo.bmp", 32, 32, RGB(0, 0, 255));
  TShowForm form;
  form.ProgramIcon.Picture().LoadFromFile(folder.Path() / L"logo.bmp");
  form.Show();
  const TCapture shot(form.ProgramIcon);
  EXPECT_EQ(shot.Pixel(0, 0), RGB(0, 0, 255));
  // The last pixel of the 32 x 32 bitmap, which is drawn unscaled in a 64 x 64 control.
  EXPECT_EQ(shot.Pixel(31, 31), RGB(0, 0, 255));
  // Inside the control but past the bitmap; a stretched picture would be blue here too.
  EXPECT_NE(shot.Pixel(40, 40), RGB(0, 0, 255)) << "clipped to the picture's own size";
}

TEST_F(StaticsTest, ARaisedPanelHasALightTopLeftAndADarkBottomRightEdge) {
  TShowForm form;
  form.Panel1.SetBevelWidth(3);
  form.Panel1.SetColor(clBtnFace);
  form.Show();
  const TCapture shot(form.Panel1);
  // The last column is 170 - 1 = 169 and the last row 120 - 1 = 119.
  const int right = form.Panel1.Width() - 1;
  const int bottom = form.Panel1.Height() - 1;
  EXPECT_EQ(shot.Pixel(0, 5), GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(shot.Pixel(right, 5), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(shot.Pixel(5, bottom), GetSysColor(COLOR_BTNSHADOW));
  // A bare spot of the panel: the picture on it covers x from 16 to 79 and the label starts at 96.
  EXPECT_EQ(shot.Pixel(80, 60), GetSysColor(COLOR_BTNFACE));
  form.Panel1.SetBevelOuter(bvLowered);
  // A capture taken after the change, as the bevel was altered while the form was already showing.
  const TCapture lowered(form.Panel1);
  EXPECT_EQ(lowered.Pixel(0, 5), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(StaticsTest, TheControlsOnAPanelAreItsChildren) {
  TShowForm form;
  EXPECT_EQ(GetParent(form.ProgramIcon.EnsureWindow()), form.Panel1.EnsureWindow());
  EXPECT_EQ(GetParent(form.Label1.EnsureWindow()), form.Panel1.EnsureWindow());
  EXPECT_EQ(form.Bevel1.Top(), 104);
  EXPECT_EQ(form.Bevel1.Height(), 2);
  form.Panel1.SetCaption("");
  EXPECT_EQ(form.Panel1.Caption(), "");
}

TEST_F(StaticsTest, TheMemoShowsATextsLinesReadOnly) {
  TShowForm form;
  EXPECT_TRUE(form.Memo1.ReadOnly());
  form.Memo1.SetText("old");
  // CR LF, LF and CR each end a line; "메뉴" has no place in code page 932.
  form.Memo1.SetText("[Form]\r\nTitle=終了 메뉴\r\nNoEdit=0\nLast\rline");
  EXPECT_EQ(SendMessageW(form.Memo1.EnsureWindow(), EM_GETLINECOUNT, 0, 0), 5);
  EXPECT_EQ(WindowText(form.Memo1.EnsureWindow()),
            L"[Form]\r\nTitle=\u7D42\u4E86 \uBA54\uB274\r\nNoEdit=0\r\nLast\r\nline");
  wchar_t line[32] = {};
  line[0] = static_cast<wchar_t>(std::size(line));
  const LRESULT length =
      SendMessageW(form.Memo1.EnsureWindow(), EM_GETLINE, 1, reinterpret_cast<LPARAM>(line));
  EXPECT_EQ(std::wstring(line, static_cast<size_t>(length)), L"Title=\u7D42\u4E86 \uBA54\uB274");
  EXPECT_EQ(form.Memo1.Text(), "[Form]\r\nTitle=終了 메뉴\r\nNoEdit=0\r\nLast\r\nline");

  // LF CR is two line ends, CR LF one; a line end at the end leaves an empty
  // last line.
  form.Memo1.SetText("a\r\n\n\rb\r\n");
  EXPECT_EQ(form.Memo1.Text(), "a\r\n\r\n\r\nb\r\n");
  EXPECT_EQ(SendMessageW(form.Memo1.EnsureWindow(), EM_GETLINECOUNT, 0, 0), 5);

  // Read-only by default: typing changes nothing.
  form.Memo1.SetText("kept");
  SendMessageW(form.Memo1.EnsureWindow(), WM_CHAR, L'x', 0);
  EXPECT_EQ(form.Memo1.Text(), "kept");
}

TEST_F(StaticsTest, TheMemosReadOnlySettingIsKeptUntilItsWindowIsMade) {
  for (const bool readOnly : {false, true}) {
    TShowForm form;
    form.Memo1.SetReadOnly(readOnly);
    EXPECT_EQ(form.Memo1.ReadOnly(), readOnly);
    EXPECT_FALSE(form.Memo1.Window()) << "setting it makes no window";
    const bool made = GetWindowLongW(form.Memo1.EnsureWindow(), GWL_STYLE) & ES_READONLY;
    EXPECT_EQ(made, readOnly);
    EXPECT_EQ(form.Memo1.ReadOnly(), readOnly);
  }
}

TEST_F(StaticsTest, TheMemosOwnFontAndColoursStayWhenTheFormsFontChanges) {
  TShowForm form;
  form.Memo1.SetColor(clBtnFace);
  form.Memo1.Font().SetName("MS PGothic");
  form.Memo1.Font().SetHeight(-12);
  form.Memo1.Font().SetColor(clGray);
  EXPECT_FALSE(form.Memo1.ParentFont());
  form.Font().SetHeight(-20);
  LOGFONTW logFont{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form.Memo1.EnsureWindow(), WM_GETFONT, 0, 0)),
             sizeof logFont, &logFont);
  EXPECT_EQ(logFont.lfHeight, -12);
  const HDC dc = GetDC(form.Memo1.EnsureWindow());
  SendMessageW(form.EnsureWindow(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(form.Memo1.EnsureWindow()));
  EXPECT_EQ(GetTextColor(dc), RGB(0x80, 0x80, 0x80));
  EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));
  ReleaseDC(form.Memo1.EnsureWindow(), dc);
}

} // namespace
