// Forms: frame, client size, colour, painting, font, icon.
#include "toolkit_helpers.h"

#include <gtest/gtest.h>

namespace {

class FormTest : public testing::Test {
protected:
  void TearDown() override { PumpMessages(); }
};

// Measures the whole window, frame and caption included. The rectangle is in screen coordinates,
// so only the differences give a size.
SIZE OuterSize(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

TEST_F(FormTest, TheDesignGivesTheClientSizeAndClassName) {
  TTwoButtonForm form;
  EXPECT_EQ(form.ClientWidth(), 435);
  EXPECT_EQ(form.ClientHeight(), 226);
  wchar_t name[64] = {};
  GetClassNameW(form.EnsureWindow(), name, 64);
  EXPECT_STREQ(name, L"TToolkitTestForm");
  // WS_CAPTION is made of two style bits, so the result is compared with the full mask. A window
  // with only a thin border would already give a value other than zero.
  EXPECT_EQ(GetWindowLongW(form.EnsureWindow(), GWL_STYLE) & WS_CAPTION, WS_CAPTION);
  EXPECT_EQ(GetWindowLongW(form.EnsureWindow(), GWL_STYLE) & WS_THICKFRAME, 0) << "not resizable";
}

TEST_F(FormTest, ABorderStyleChangeKeepsTheOuterSizeAndTheClientSizeCanBeSetBack) {
  struct TStep {
    TFormBorderStyle style;
    bool caption;
  };
  // The order matters: the five steps after the first go through each change between two different
  // styles except bsSingle to bsNone, and the first step supplies that one when the form starts as
  // bsSingle.
  const TStep steps[] = {{bsNone, false}, {bsSingle, true}, {bsDialog, true},
                         {bsNone, false}, {bsDialog, true}, {bsSingle, true}};
  TTwoButtonForm form;
  form.Show();
  for (const TStep& step : steps) {
    const SIZE outer = OuterSize(form.EnsureWindow());
    // Taken before the frame changes, because the outer size is what stays fixed: a caption that
    // appears takes its height from the client area.
    const int width = form.ClientWidth();
    const int height = form.ClientHeight();
    form.SetBorderStyle(step.style);
    EXPECT_EQ(form.BorderStyle(), step.style);
    const SIZE after = OuterSize(form.EnsureWindow());
    EXPECT_EQ(after.cx, outer.cx) << step.style;
    EXPECT_EQ(after.cy, outer.cy) << step.style;
    EXPECT_EQ((GetWindowLongW(form.EnsureWindow(), GWL_STYLE) & WS_CAPTION) == WS_CAPTION,
              step.caption);
    RECT client{};
    GetClientRect(form.EnsureWindow(), &client);
    // Both sides are truth values. With a caption the client area must be lower than the window;
    // without one it must fill the whole height.
    EXPECT_EQ(step.caption, client.bottom < outer.cy) << "the frame takes its room";
    // The launcher then gives the client area its size back.
    form.SetClientSize(width, height);
    EXPECT_EQ(form.ClientWidth(), 435) << step.style;
    EXPECT_EQ(form.ClientHeight(), 226) << step.style;
  }
}

TEST_F(FormTest, SettingTheSameBorderStyleChangesNothing) {
  TTwoButtonForm form;
  const SIZE outer = OuterSize(form.EnsureWindow());
  form.SetBorderStyle(bsSingle);
  EXPECT_EQ(OuterSize(form.EnsureWindow()).cx, outer.cx);
  EXPECT_EQ(form.ClientWidth(), 435);
  EXPECT_EQ(form.ClientHeight(), 226);
}

// The author's typed size is kept on a framed form too, even when it is
// narrower than the caption's buttons need or larger than the screen
// (1280 x 1024 under the test display).
struct TSizeCase {
  // One case for the three tests below, which reach the same sizes through SetClientSize, through
  // the design, and through a change of frame.
  TFormBorderStyle style;
  int width, height;
};
constexpr TSizeCase kSizesBeyondTheTrackingLimits[] = {
    {bsSingle, 50, 40}, {bsSingle, 1500, 1100}, {bsDialog, 50, 40}, {bsDialog, 1500, 1100}};

TEST_F(FormTest, AFramedFormTakesTheClientSizeTheProgramSets) {
  for (const TSizeCase& c : kSizesBeyondTheTrackingLimits) {
    SCOPED_TRACE(testing::Message() << c.style << ": " << c.width << " x " << c.height);
    TTwoButtonForm form;
    form.SetBorderStyle(c.style);
    // Shown before it is sized, so the request reaches a visible window.
    form.Show();
    form.SetClientSize(c.width, c.height);
    EXPECT_EQ(form.ClientWidth(), c.width);
    EXPECT_EQ(form.ClientHeight(), c.height);
    // The form's own figures could be right while the window is not, so the window is asked as
    // well. A client rectangle starts at 0, 0, which makes its right and bottom the width and
    // height.
    RECT client{};
    GetClientRect(form.EnsureWindow(), &client);
    EXPECT_EQ(client.right, c.width);
    EXPECT_EQ(client.bottom, c.height);
  }
}

TEST_F(FormTest, AFramedFormTakesTheDesignedClientSize) {
  for (const TSizeCase& c : kSizesBeyondTheTrackingLimits) {
    SCOPED_TRACE(testing::Message() << c.style << ": " << c.width << " x " << c.height);
    // A copy, so the design shared by the other tests stays as it is. It is declared before the
    // form and therefore outlives it. Here the size arrives through the constructor, with no later
    // call to correct it.
    TFormDesign design = kTestDesign;
    design.clientWidth = c.width;
    design.clientHeight = c.height;
    design.borderStyle = c.style;
    TForm form(design);
    EXPECT_EQ(form.ClientWidth(), c.width);
    EXPECT_EQ(form.ClientHeight(), c.height);
  }
}

// The launcher changes the frame and then puts the client size back; the
// size must survive the frame change in both directions, whatever frame it
// started from.
TEST_F(FormTest, ASmallOrLargeClientSizeSurvivesABorderStyleChange) {
  const TFormBorderStyle others[] = {bsNone, bsSingle, bsDialog};
  for (const TSizeCase& c : kSizesBeyondTheTrackingLimits) {
    for (TFormBorderStyle from : others) {
      // Starting from the target style would be no change at all. Of the 4 cases times 3 styles, 8
      // combinations remain.
      if (from == c.style) continue;
      SCOPED_TRACE(testing::Message()
                   << from << " -> " << c.style << ": " << c.width << " x " << c.height);
      TTwoButtonForm form;
      form.SetBorderStyle(from);
      form.Show();
      form.SetClientSize(c.width, c.height);
      form.SetBorderStyle(c.style);
      // The repeated call is needed because a frame change keeps the outer size, so the client
      // area has just grown or shrunk by the frame's share.
      form.SetClientSize(c.width, c.height);
      EXPECT_EQ(form.ClientWidth(), c.width);
      EXPECT_EQ(form.ClientHeight(), c.height);
      // And back to where it started.
      form.SetBorderStyle(from);
      form.SetClientSize(c.width, c.height);
      EXPECT_EQ(form.ClientWidth(), c.width);
      EXPECT_EQ(form.ClientHeight(), c.height);
    }
  }
}

// Paints the form's client area into a memory bitmap and reads pixels.
class TPaintedForm {
public:
  // The painting happens entirely in here: SendMessageW returns only when the form has handled the
  // message, so pixels can be read as soon as the object exists. Set the colour and OnPaint before
  // making one; later changes do not reach the bitmap.
  explicit TPaintedForm(TForm& form) : form_(form) {
    const HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    // Made to match the screen, not the new memory context, which holds a one-colour bitmap until
    // another is selected and would give a bitmap without colours.
    bitmap_ = CreateCompatibleBitmap(screen, form.ClientWidth(), form.ClientHeight());
    ReleaseDC(nullptr, screen);
    // The bitmap selected at first is kept because it has to go back in before ours can be
    // deleted.
    old_ = SelectObject(dc_, bitmap_);
    SendMessageW(form.EnsureWindow(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), PRF_CLIENT);
  }
  // The object owns its context and bitmap, and a copy would delete both a second time.
  TPaintedForm(const TPaintedForm&) = delete;
  TPaintedForm& operator=(const TPaintedForm&) = delete;
  ~TPaintedForm() {
    // The order is fixed: a bitmap still selected into a context can't be deleted, so the old one
    // goes back first.
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  // Takes client coordinates. A point outside the bitmap gives CLR_INVALID, which matches no
  // colour the tests expect.
  COLORREF Pixel(int x, int y) const { return GetPixel(dc_, x, y); }

private:
  TForm& form_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

TEST_F(FormTest, TheBackgroundIsTheFormsColourSystemColoursIncluded) {
  struct TCase {
    TColor color;
    COLORREF expected;
  };
  // The last row shows the byte order: in 0x00336699 the low byte 0x99 is red, 0x66 is green and
  // 0x33 is blue.
  const TCase cases[] = {
      {clInfoBk, GetSysColor(COLOR_INFOBK)},
      {clBtnFace, GetSysColor(COLOR_BTNFACE)},
      {0x00336699, RGB(0x99, 0x66, 0x33)},
  };
  TTwoButtonForm form;
  for (const TCase& c : cases) {
    form.SetColor(c.color);
    TPaintedForm painted(form);
    EXPECT_EQ(painted.Pixel(300, 200), c.expected) << std::hex << c.color;
  }
}

TEST_F(FormTest, CanvasDrawPutsThePictureAtItsPointClippedToTheClientArea) {
  TTempDir folder;
  const auto file = folder.Path() / L"red.bmp";
  WriteBitmapFile(file, 40, 30, RGB(255, 0, 0));
  TBitmap picture;
  picture.LoadFromFile(file);

  TTwoButtonForm form;
  form.SetColor(clWhite);
  // Both buttons are hidden, so that the pixels checked come from the form's own painting.
  form.Button1.SetVisible(false);
  form.Button2.SetVisible(false);
  struct TCase {
    int left, top;
    POINT inside, outside;
  };
  // The picture is 40 by 30. Placed at 10, 20 it covers columns 10 to 49, so 50 is the first white
  // one. Placed at -30, -20 its last column and row are both 9. Placed at 420, 210 only 15 by 16
  // pixels fit, and 434, 225 is the last pixel of the 435 by 226 client area.
  const TCase cases[] = {
      {10, 20, {10, 20}, {50, 20}},
      {-30, -20, {9, 9}, {10, 10}},       // placed at a negative point
      {420, 210, {434, 225}, {419, 225}}, // larger than what is left of the client area
  };
  for (const TCase& c : cases) {
    // The handler must be in place before TPaintedForm is made, since its constructor does the
    // painting.
    form.OnPaint = [&] { form.Canvas().Draw(c.left, c.top, picture); };
    TPaintedForm painted(form);
    EXPECT_EQ(painted.Pixel(c.inside.x, c.inside.y), RGB(255, 0, 0)) << c.left << "," << c.top;
    EXPECT_EQ(painted.Pixel(c.outside.x, c.outside.y), RGB(255, 255, 255));
  }

  TBitmap empty;
  form.OnPaint = [&] { form.Canvas().Draw(0, 0, empty); };
  TPaintedForm painted(form);
  EXPECT_EQ(painted.Pixel(0, 0), RGB(255, 255, 255)) << "an empty picture draws nothing";
}

TEST_F(FormTest, TheCanvasExistsOnlyWhileTheFormPaints) {
  TTwoButtonForm form;
  // Nothing is painting at this point, so asking for the canvas is an error. Drawing code belongs
  // in OnPaint.
  EXPECT_THROW(form.Canvas(), EToolkitError);
}

// Asks the window itself which font it uses. GetObjectW copies the description out, so the result
// stays valid even if the control's font is replaced later.
LOGFONTW FontOf(HWND window) {
  LOGFONTW logFont{};
  const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
  GetObjectW(font, sizeof logFont, &logFont);
  return logFont;
}

TEST_F(FormTest, TheFormsFontReachesTheButtonsAtOnce) {
  TTwoButtonForm form;
  EXPECT_EQ(FontOf(form.Button1.EnsureWindow()).lfHeight, -13);
  EXPECT_EQ(FontOf(form.Button1.EnsureWindow()).lfCharSet, SHIFTJIS_CHARSET);

  TFont chosen;
  chosen.SetName("Arial");
  chosen.SetHeight(-20);
  chosen.SetCharset(ANSI_CHARSET);
  chosen.SetBold(true);
  // Only the form's font is touched. The buttons must follow because they take their parent's
  // font, and ParentFont must still be true afterwards.
  form.Font().Assign(chosen);
  for (TButton* button : {&form.Button1, &form.Button2}) {
    const LOGFONTW logFont = FontOf(button->EnsureWindow());
    EXPECT_STREQ(logFont.lfFaceName, L"Arial");
    EXPECT_EQ(logFont.lfHeight, -20);
    EXPECT_EQ(logFont.lfCharSet, ANSI_CHARSET);
    EXPECT_EQ(logFont.lfWeight, FW_BOLD);
    EXPECT_TRUE(button->ParentFont());
  }
  // Changing one attribute in place must reach the buttons as well. Nine points at 96 pixels per
  // inch are 9 * 96 / 72 = 12 pixels, written as a negative height.
  form.Font().SetSize(9);
  EXPECT_EQ(FontOf(form.Button2.EnsureWindow()).lfHeight, -12);
}

TEST_F(FormTest, TheWindowIconFollowsTheFormsIconAndFallsBackToTheApplications) {
  TTempDir folder;
  WriteIconFile(folder.Path() / L"blue.ico", RGB(0, 0, 255));
  TTwoButtonForm form;
  // Asks the window for its large icon each time, so the checks see what the window holds and not
  // what the form object believes.
  const auto shown = [&form] {
    return reinterpret_cast<HICON>(SendMessageW(form.EnsureWindow(), WM_GETICON, ICON_BIG, 0));
  };
  EXPECT_EQ(shown(), Application.Icon().Handle());
  // Loading into the form's icon object must be enough for the window to change; no further call
  // follows. The picture is then checked by a pixel, and after Clear the application's handle must
  // be back.
  form.Icon().LoadFromFile(folder.Path() / L"blue.ico");
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(IconPixel(shown(), 16, 16), RGB(0, 0, 255));
  form.Icon().Clear();
  EXPECT_EQ(shown(), Application.Icon().Handle());
}

TEST_F(FormTest, ScreenCentreAtTheFirstShowing) {
  TTwoButtonForm form;
  form.Show();
  RECT outer{};
  GetWindowRect(form.EnsureWindow(), &outer);
  // The middle is found by whole-number halving, which can be off by one when a size is odd, hence
  // the tolerance of 1.
  EXPECT_NEAR((outer.left + outer.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((outer.top + outer.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST_F(FormTest, ShowAndHideRunTheirHandlers) {
  TTwoButtonForm form;
  std::string events;
  // Records whether the form already counted as visible when the handler ran. The expected "S-H"
  // means not yet visible, no second report from the second Show, and then the hiding.
  form.OnShow = [&] { events += form.Visible() ? "S+" : "S-"; };
  form.OnHide = [&] { events += "H"; };
  form.Show();
  form.Show();
  form.Hide();
  EXPECT_EQ(events, "S-H") << "OnShow runs before the window appears, once per showing";
  EXPECT_FALSE(form.Visible());
}

} // namespace

namespace {

TEST_F(FormTest, ControlWindowsAreMadeWhenFirstNeededWithWhatWasSetBefore) {
  TTwoButtonForm form;
  EXPECT_FALSE(form.Button1.Window());
  EXPECT_FALSE(form.Button2.Window());
  // Set and read back on the objects alone.
  form.Button1.SetCaption("Later");
  form.Button1.SetBounds(5, 6, 70, 20);
  form.Button1.SetEnabled(false);
  form.Button2.SetVisible(false);
  EXPECT_EQ(form.Button1.Caption(), "Later");
  EXPECT_EQ(form.Button1.Left(), 5);
  EXPECT_EQ(form.Button1.Top(), 6);
  EXPECT_EQ(form.Button1.Width(), 70);
  EXPECT_EQ(form.Button1.Height(), 20);
  EXPECT_FALSE(form.Button1.Enabled());
  EXPECT_TRUE(form.Button1.Visible());
  EXPECT_FALSE(form.Button2.Visible());
  // Checked again after all the setting and reading above, to show that none of it made the
  // window.
  EXPECT_FALSE(form.Button1.Window());

  // Asking for one handle makes all the form's control windows, in row order.
  const HWND second = form.Button2.EnsureWindow();
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(form.Button1.Window());
  const HWND first = form.Button1.EnsureWindow();
  // GW_CHILD gives the top child and GW_HWNDNEXT the one below it, so these two lines pin the
  // order of the rows.
  EXPECT_EQ(GetWindow(form.EnsureWindow(), GW_CHILD), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
  wchar_t text[16] = {};
  GetWindowTextW(first, text, 16);
  EXPECT_STREQ(text, L"Later");
  RECT rect{};
  GetWindowRect(first, &rect);
  // Turns the screen rectangle into the form's client coordinates, treating it as two points. Left
  // 5 and width 70 then give right 75; top 6 and height 20 give bottom 26.
  MapWindowPoints(nullptr, form.EnsureWindow(), reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, 5);
  EXPECT_EQ(rect.top, 6);
  EXPECT_EQ(rect.right, 75);
  EXPECT_EQ(rect.bottom, 26);
  EXPECT_FALSE(IsWindowEnabled(first));
  // The style bit is read because IsWindowVisible also looks at the parents: the form has not been
  // shown, so it would report false whatever the button's own setting.
  EXPECT_FALSE(GetWindowLongW(second, GWL_STYLE) & WS_VISIBLE);
  EXPECT_EQ(SendMessageW(first, WM_GETFONT, 0, 0),
            reinterpret_cast<LRESULT>(form.Button1.Font().Handle()));
}

TEST_F(FormTest, AHiddenFormsIconIsGivenToItsWindowWithItsControls) {
  TTwoButtonForm form;
  // Uses Window, which makes nothing, so that asking for the icon does not bring about the state
  // being tested.
  const auto given = [&form] { return SendMessageW(form.Window(), WM_GETICON, ICON_BIG, 0); };
  ASSERT_NE(form.Window(), nullptr) << "a form without an owner makes its window at once";
  EXPECT_EQ(given(), 0) << "not yet: a hidden form may never be shown";
  // Making one control's window is enough for the form's window to receive the icon, though the
  // form is still hidden.
  form.Button1.EnsureWindow();
  EXPECT_EQ(given(), reinterpret_cast<LRESULT>(Application.Icon().Handle()));
}

TEST_F(FormTest, ShowingAFormMakesItsControlWindowsFirst) {
  TTwoButtonForm form;
  bool madeAtShow = false;
  // The answer is stored while the handler runs. Checking after Show would not tell whether the
  // windows came before or after it.
  form.OnShow = [&] { madeAtShow = form.Button1.Window() && form.Button2.Window(); };
  form.Show();
  EXPECT_TRUE(madeAtShow) << "the show handler sees the windows";
}

TEST_F(FormTest, TheIdleMessageLoopMakesAHiddenFormsControlWindows) {
  TTwoButtonForm form;
  ASSERT_FALSE(form.Button1.Window());
  // The timer's message ends the wait; until it comes the loop is idle.
  const UINT_PTR timer = SetTimer(nullptr, 0, 300, nullptr);
  Application.HandleMessage();
  KillTimer(nullptr, timer);
  EXPECT_TRUE(form.Button1.Window());
  EXPECT_TRUE(form.Button2.Window());
  EXPECT_FALSE(form.Visible());
}

// Adds one to the counter whose address came through the parameter. Returning TRUE keeps the
// enumeration going; FALSE would stop it after the first window.
BOOL CALLBACK CountWindow(HWND, LPARAM counted) {
  ++*reinterpret_cast<int*>(counted);
  return TRUE;
}

// The top-level windows this thread has made.
int ThreadWindowCount() {
  int count = 0;
  // Child windows are not listed here, so buttons never affect the count. Hidden windows are
  // listed, which the tests below rely on.
  EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&count));
  return count;
}

TEST_F(FormTest, AnOwnedFormsWindowIsMadeWhenFirstAskedFor) {
  TTwoButtonForm main;
  // Counted after the main form, which has no owner and so has its window already. Any rise from
  // here on comes from the dialog.
  const int before = ThreadWindowCount();
  TTwoButtonForm dialog(&main);
  EXPECT_EQ(ThreadWindowCount(), before) << "made before it was needed";
  EXPECT_EQ(dialog.Caption(), main.Caption()) << "the design's caption, held until then";
  dialog.SetCaption("Button settings");
  EXPECT_EQ(dialog.Caption(), "Button settings");
  EXPECT_EQ(ThreadWindowCount(), before) << "a new caption is held too";
  EXPECT_EQ(dialog.Window(), nullptr) << "asking for the window does not make it";
  // The first call that may make the window. The caption set while there was none must appear on
  // it, and the checks below expect exactly one window more, owned by the main form's and still
  // hidden.
  const HWND window = dialog.EnsureWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ThreadWindowCount(), before + 1);
  EXPECT_EQ(GetWindow(window, GW_OWNER), main.Window());
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(dialog.ClientWidth(), main.ClientWidth());
  EXPECT_EQ(dialog.ClientHeight(), main.ClientHeight());
  EXPECT_EQ(dialog.Caption(), "Button settings");
}

TEST_F(FormTest, TheIdleMessageLoopMakesAnOwnedFormsWindow) {
  TTwoButtonForm main;
  // Ensures that the main form's window is in the count, so that the one window added during the
  // idle time can only be the dialog's.
  main.EnsureWindow();
  const int before = ThreadWindowCount();
  TTwoButtonForm dialog(&main);
  const UINT_PTR timer = SetTimer(nullptr, 0, 300, nullptr);
  Application.HandleMessage();
  KillTimer(nullptr, timer);
  EXPECT_EQ(ThreadWindowCount(), before + 1) << "made without being asked for";
  EXPECT_TRUE(dialog.Button2.Window()) << "and its controls' windows";
  EXPECT_FALSE(dialog.Visible());
}

} // namespace
