// Edit fields and their step buttons.
#include "toolkit_helpers.h"

#include <commctrl.h>
#include <gtest/gtest.h>

namespace {

// Two fields, the second with step buttons. Each row ties a member to its name, text, position and
// size; Edit2 ends at 104 + 65 = 169, which is where UpDown2 begins, so the buttons sit flush
// against the field.
struct TFieldForm : TForm {
  TEdit Edit1;
  TEdit Edit2;
  TUpDown UpDown2;
  TFieldForm() : TForm(kTestDesign) {
    const TControlRow rows[] = {
        {Edit1, "Edit1", "", 16, 16, 217, 21},
        {Edit2, "Edit2", "0", 104, 88, 65, 21},
        {UpDown2, "UpDown2", "", 169, 88, 16, 21},
    };
    CreateControls(rows);
    // No control window exists yet at this point, so the range and the partner field are kept by
    // the objects until the windows are made.
    UpDown2.SetRange(0, 1280);
    UpDown2.Associate(Edit2);
  }
};

class EditTest : public testing::Test {
protected:
  void TearDown() override { PumpMessages(); }
};

TEST_F(EditTest, ReadOnlyIsKeptUntilTheWindowIsMadeAndThenApplied) {
  TFieldForm form;
  EXPECT_FALSE(form.Edit1.ReadOnly());
  form.Edit1.SetReadOnly(true);
  EXPECT_TRUE(form.Edit1.ReadOnly());
  EXPECT_FALSE(form.Edit1.Window()) << "setting it makes no window";
  // EnsureWindow makes the window here, and its style must carry the value set earlier. Edit2,
  // which was never set, is the counter-check that the style comes from the property and is not
  // simply there on each field.
  EXPECT_TRUE(GetWindowLongW(form.Edit1.EnsureWindow(), GWL_STYLE) & ES_READONLY);
  EXPECT_FALSE(GetWindowLongW(form.Edit2.EnsureWindow(), GWL_STYLE) & ES_READONLY);
  // Once made, the window itself changes.
  form.Edit1.SetReadOnly(false);
  EXPECT_FALSE(GetWindowLongW(form.Edit1.EnsureWindow(), GWL_STYLE) & ES_READONLY);
  EXPECT_FALSE(form.Edit1.ReadOnly());
}

TEST_F(EditTest, OnChangeReportsEveryChangeAndNothingForTheSameText) {
  TFieldForm form;
  std::vector<std::string> seen;
  // The handler reads the field instead of being handed a text, so the list also shows that the
  // new text is already in place when the handler runs.
  form.Edit1.OnChange = [&] { seen.push_back(form.Edit1.Text()); };
  form.Edit1.SetText("終了");
  form.Edit1.SetText("終了");
  form.Edit1.SetText("");
  // These are posted, so they wait in the queue until PumpMessages below. The field is empty by
  // then, and the two characters give two reports, "a" and then "ab".
  PostMessageW(form.Edit1.EnsureWindow(), WM_CHAR, 'a', 0);
  PostMessageW(form.Edit1.EnsureWindow(), WM_CHAR, 'b', 0);
  PumpMessages();
  // Five actions give four reports, because the second "終了" equals the text already there.
  EXPECT_EQ(seen, (std::vector<std::string>{"終了", "", "a", "ab"}));
}

TEST_F(EditTest, AChangeHandlerMaySetItsOwnField) {
  // An emptied caption field refills itself with the entry's number.
  TFieldForm form;
  form.Edit1.SetText("7");
  std::vector<std::string> seen;
  form.Edit1.OnChange = [&] {
    // Setting the text inside the handler is itself a change and may run the handler again. It
    // ends there, since the text is no longer empty on the inner run. The checks look at the last
    // report only and leave the number of reports open.
    if (form.Edit1.Text().empty()) form.Edit1.SetText("7");
    seen.push_back(form.Edit1.Text());
  };
  // With the whole text selected, a single backspace empties the field.
  SendMessageW(form.Edit1.EnsureWindow(), EM_SETSEL, 0, -1);
  SendMessageW(form.Edit1.EnsureWindow(), WM_CHAR, VK_BACK, 0);
  EXPECT_EQ(form.Edit1.Text(), "7");
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), "7");
}

TEST_F(EditTest, StepsMoveByOneWithinTheRangeWithoutWrapping) {
  struct TCase {
    const char* start;
    WPARAM key;
    const char* expected;
  };
  // The pairs sit on the edges: 0 and 1280 must hold at the limits, and 999 to 1000 and back from
  // 1001 must show no thousands separator.
  const TCase cases[] = {
      {"0", VK_UP, "1"},         {"5", VK_DOWN, "4"},     {"0", VK_DOWN, "0"},
      {"1280", VK_UP, "1280"},   {"999", VK_UP, "1000"},  {"1000", VK_UP, "1001"},
      {"1001", VK_DOWN, "1000"}, {"1279", VK_UP, "1280"},
  };
  TFieldForm form;
  form.Show();
  for (const TCase& c : cases) {
    form.Edit2.SetText(c.start);
    int changes = 0;
    form.Edit2.OnChange = [&changes] { ++changes; };
    form.Edit2.SetFocus();
    SendMessageW(form.Edit2.EnsureWindow(), WM_KEYDOWN, c.key, 0);
    // The lParam is that of a real key release: repeat count 1, with the two top bits saying that
    // the key was down and is now going up.
    SendMessageW(form.Edit2.EnsureWindow(), WM_KEYUP, c.key, 0xC0000001);
    EXPECT_EQ(form.Edit2.Text(), c.expected) << c.start;
    // A step stopped by a limit must report nothing: "1280" with the up key expects 0 changes, "5"
    // with the down key expects 1. Making a std::string of one side compares the characters; two
    // plain pointers would compare addresses.
    EXPECT_EQ(changes, std::string(c.start) != c.expected ? 1 : 0) << c.start;
  }
}

TEST_F(EditTest, AClickOnTheArrowsStepsAndWritesTheNumberWithoutGrouping) {
  TFieldForm form;
  form.Show();
  form.Edit2.SetText("998");
  RECT arrows{};
  GetClientRect(form.UpDown2.EnsureWindow(), &arrows);
  // A quarter and three quarters of the way down fall inside the upper and the lower arrow. For a
  // client height of 21 that is 5 and 15.
  const LPARAM upper = MAKELPARAM(arrows.right / 2, arrows.bottom / 4);
  const LPARAM lower = MAKELPARAM(arrows.right / 2, arrows.bottom * 3 / 4);
  // Each press is followed by its release, so it counts as one click and the held-button repeat
  // does not set in. Three clicks take 998 to 1001, past the point where a grouped number would
  // gain a separator.
  for (int i = 0; i < 3; ++i) {
    SendMessageW(form.UpDown2.EnsureWindow(), WM_LBUTTONDOWN, MK_LBUTTON, upper);
    SendMessageW(form.UpDown2.EnsureWindow(), WM_LBUTTONUP, 0, upper);
  }
  EXPECT_EQ(form.Edit2.Text(), "1001");
  EXPECT_EQ(SendMessageW(form.UpDown2.Window(), UDM_GETPOS32, 0, 0), 1001);
  SendMessageW(form.UpDown2.EnsureWindow(), WM_LBUTTONDOWN, MK_LBUTTON, lower);
  SendMessageW(form.UpDown2.EnsureWindow(), WM_LBUTTONUP, 0, lower);
  EXPECT_EQ(form.Edit2.Text(), "1000");
  // Setting the position from the program must write the field too, just as a click does.
  form.UpDown2.SetPosition(1024);
  EXPECT_EQ(form.Edit2.Text(), "1024");
}

TEST_F(EditTest, TheRangeBindsOnlyTheStepsNotTheTypedText) {
  TFieldForm form;
  // One text above the range of 0 to 1280, one below it, one that is not a number and one that is
  // empty. Each must come back exactly as it was set.
  for (const char* typed : {"2000", "-5", "12a", ""}) {
    form.Edit2.SetText(typed);
    EXPECT_EQ(form.Edit2.Text(), typed);
  }
}

TEST_F(EditTest, AttachingKeepsTheFieldsDesignText) {
  struct TDesignForm : TForm {
    TEdit Edit4;
    TUpDown UpDown4;
    TDesignForm() : TForm(kTestDesign) {
      const TControlRow rows[] = {
          {Edit4, "Edit4", "1", 104, 88, 65, 21},
          {UpDown4, "UpDown4", "", 169, 88, 16, 21},
      };
      CreateControls(rows);
      UpDown4.SetRange(1, 1280);
      // The field holds "1" from its row, and joining it to the buttons must not overwrite that.
      // The key press below then gives "2", so stepping starts from the field's own number.
      UpDown4.Associate(Edit4);
    }
  } form;
  EXPECT_EQ(form.Edit4.Text(), "1");
  SendMessageW(form.Edit4.EnsureWindow(), WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(form.Edit4.Text(), "2");
}

TEST_F(EditTest, ADisabledFieldShowsItsColourAsBackground) {
  TFieldForm form;
  form.Edit1.SetEnabled(false);
  // Red, since the lowest byte of a colour value is the red part.
  form.Edit1.SetColor(0x000000FF);
  const HDC dc = GetDC(form.Edit1.EnsureWindow());
  // This is the message a disabled edit control sends its parent before it paints. Sending it
  // directly gets the form's answer without any painting: the brush returned fills the field, and
  // the colour set in the device context goes behind the letters. Both must match, or the text
  // would stand in boxes of another colour.
  const auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(form.EnsureWindow(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(form.Edit1.EnsureWindow())));
  LOGBRUSH logBrush{};
  GetObjectW(brush, sizeof logBrush, &logBrush);
  EXPECT_EQ(logBrush.lbColor, RGB(255, 0, 0));
  EXPECT_EQ(GetBkColor(dc), RGB(255, 0, 0));
  ReleaseDC(form.Edit1.EnsureWindow(), dc);
  EXPECT_EQ(form.Edit1.Color(), 0x000000FFu);
}

} // namespace
