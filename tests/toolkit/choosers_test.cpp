// The colour and font choosers, run for real and driven from inside their
// own loops.
#include "modal_script.h"
#include "toolkit_helpers.h"

#include "toolkit/application.h"
#include "toolkit/colordialog.h"
#include "toolkit/fontdialog.h"

#include <gtest/gtest.h>

namespace {

// Control IDs of the system's choosers.
constexpr int kRedField = 706, kGreenField = 707, kBlueField = 708;
constexpr int kStrikeOutBox = 1040, kUnderlineBox = 1041, kColorList = 1139;
constexpr int kSizeList = 1138;

class Choosers : public testing::Test {
protected:
  // Runs after each test, so that messages still queued from its windows are dispatched before the
  // next test begins.
  void TearDown() override { PumpMessages(); }
};

// Rebuilds the colour from the three number fields the user would see. GetDlgItemInt gives 0 for a
// field it can't read, and the mask keeps each part within one byte before RGB packs them.
COLORREF ShownColor(HWND chooser) {
  auto part = [&](int id) { return GetDlgItemInt(chooser, id, nullptr, FALSE) & 0xFF; };
  return RGB(part(kRedField), part(kGreenField), part(kBlueField));
}

TEST_F(Choosers, ColorChooserStartsAtTheColourGivenAndReturnsItOnOk) {
  struct Case {
    TColor start;
    TColor expected;
  } cases[] = {
      {clInfoBk, GetSysColor(COLOR_INFOBK)},
      {clBtnFace, GetSysColor(COLOR_BTNFACE)},
      {0x123456, 0x123456},
      {clRed, clRed},
  };
  // The system colours go in as symbols and must come out as the RGB value they stand for at run
  // time. A plain value passes straight through: 0x123456 shows as red 0x56, green 0x34 and blue
  // 0x12, because red is the lowest byte.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    TColorDialog dialog;
    dialog.Color = c.start;
    // Starts as a value no chooser can show, so the comparison below fails if the script's step
    // never ran.
    COLORREF shown = CLR_INVALID;
    TModalScript script;
    // The step has to be registered before Execute, which does not return until the chooser
    // closes. The step runs inside that wait and ends it by pressing OK.
    script.Then(StandardDialog, [&](HWND chooser) {
      shown = ShownColor(chooser);
      PressId(chooser, IDOK);
    });
    ASSERT_TRUE(dialog.Execute(nullptr));
    EXPECT_TRUE(script.Finished()) << script.Failure();
    EXPECT_EQ(shown, c.expected);
    EXPECT_EQ(dialog.Color, c.expected);
  }
}

TEST_F(Choosers, ColorChooserReturnsTheColourPicked) {
  TColorDialog dialog;
  dialog.Color = clInfoBk;
  TModalScript script;
  script.Then(StandardDialog, [](HWND chooser) {
    SetDlgItemInt(chooser, kRedField, 255, FALSE);
    SetDlgItemInt(chooser, kGreenField, 0, FALSE);
    SetDlgItemInt(chooser, kBlueField, 0, FALSE);
    PressId(chooser, IDOK);
  });
  ASSERT_TRUE(dialog.Execute(nullptr));
  EXPECT_EQ(dialog.Color, clRed);
}

TEST_F(Choosers, CancelledColorChooserKeepsTheColour) {
  TColorDialog dialog;
  dialog.Color = clInfoBk;
  TModalScript script;
  script.Then(StandardDialog, [](HWND chooser) {
    // The red field is altered first, so that the test can tell a discarded edit from no edit.
    // After the cancel, Color must still be the symbol clInfoBk, not the RGB value that OK would
    // have put there.
    SetDlgItemInt(chooser, kRedField, 255, FALSE);
    PressId(chooser, IDCANCEL);
  });
  EXPECT_FALSE(dialog.Execute(nullptr));
  EXPECT_TRUE(script.Finished()) << script.Failure();
  EXPECT_EQ(dialog.Color, clInfoBk);
}

// Built anew on each call, so a test can use one copy as the dialog's start and another as the
// expected result.
TFont StartFont() {
  TFont font;
  font.SetName("ＭＳ Ｐゴシック");
  font.SetHeight(-13);
  font.SetCharset(SHIFTJIS_CHARSET);
  font.SetBold(true);
  font.SetColor(clRed);
  return font;
}

TEST_F(Choosers, FontChooserOffersNoEffectsAndKeepsWhatItDoesNotOffer) {
  TFontDialog dialog;
  dialog.Font = StartFont();
  // Begins as true and is cleared only inside the step, so a script that never ran fails the check
  // below.
  bool effectsShown = true;
  TModalScript script;
  script.Then(StandardDialog, [&](HWND chooser) {
    effectsShown = false;
    for (int id : {kStrikeOutBox, kUnderlineBox, kColorList}) {
      HWND control = GetDlgItem(chooser, id);
      // A control that is absent and one that exists but is hidden both count as not offered.
      if (control && IsWindowVisible(control)) effectsShown = true;
    }
    PressId(chooser, IDOK);
  });
  ASSERT_TRUE(dialog.Execute(nullptr));
  EXPECT_TRUE(script.Finished()) << script.Failure();
  EXPECT_FALSE(effectsShown);
  const TFont expected = StartFont();
  EXPECT_EQ(dialog.Font.Name(), expected.Name());
  EXPECT_EQ(dialog.Font.Height(), expected.Height());
  EXPECT_EQ(dialog.Font.Charset(), expected.Charset());
  EXPECT_TRUE(dialog.Font.Bold());
  EXPECT_FALSE(dialog.Font.Italic());
  // The chooser has no colour list to report from, so the red must be carried over from the font
  // given at the start.
  EXPECT_EQ(dialog.Font.Color(), clRed);
}

TEST_F(Choosers, FontChooserReturnsTheSizeChosen) {
  for (int points : {8, 20, 72}) {
    SCOPED_TRACE(points);
    TFontDialog dialog;
    dialog.Font = StartFont();
    TModalScript script;
    script.Then(StandardDialog, [points](HWND chooser) {
      HWND size = GetDlgItem(chooser, kSizeList);
      SetWindowTextW(size, std::to_wstring(points).c_str());
      // The notification is sent by hand in the form a combo box uses towards its parent: its ID
      // and the code packed in wParam, its handle in lParam. The chooser is thereby told of the
      // typed size before OK is pressed.
      SendMessageW(chooser, WM_COMMAND, MAKEWPARAM(kSizeList, CBN_EDITCHANGE),
                   reinterpret_cast<LPARAM>(size));
      PressId(chooser, IDOK);
    });
    ASSERT_TRUE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.Font.Size(), points);
  }
}

TEST_F(Choosers, CancelledFontChooserKeepsTheFont) {
  TFontDialog dialog;
  dialog.Font = StartFont();
  TModalScript script;
  script.Then(StandardDialog, [](HWND chooser) {
    HWND size = GetDlgItem(chooser, kSizeList);
    SetWindowTextW(size, L"30");
    SendMessageW(chooser, WM_COMMAND, MAKEWPARAM(kSizeList, CBN_EDITCHANGE),
                 reinterpret_cast<LPARAM>(size));
    PressId(chooser, IDCANCEL);
  });
  EXPECT_FALSE(dialog.Execute(nullptr));
  EXPECT_TRUE(script.Finished()) << script.Failure();
  EXPECT_EQ(dialog.Font.Height(), -13);
}

TEST_F(Choosers, EachChooserBelongsToTheWindowGiven) {
  TColorDialog color;
  // The lambda only hands the helper's window on to Execute, so the same check serves both
  // choosers.
  EXPECT_TRUE(OwnedByTheWindowGiven([&](HWND owner) { return color.Execute(owner); })) << "colour";
  TFontDialog font;
  font.Font = StartFont();
  EXPECT_TRUE(OwnedByTheWindowGiven([&](HWND owner) { return font.Execute(owner); })) << "font";
}

} // namespace
