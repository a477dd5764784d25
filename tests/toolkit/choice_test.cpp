// Check boxes, radio groups and list boxes: which changes report a click.
#include "toolkit_helpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The last three controls name GroupBox1 as their parent and are placed relative to it. Its own
// row comes before theirs.
struct TChoiceForm : TForm {
  TCheckBox CBShow;
  TRadioGroup RadioGroup1;
  TListBox ListBox1;
  TGroupBox GroupBox1;
  TLabel Label1;
  TEdit Edit1;
  TChoiceForm() : TForm(kTestDesign) {
    const TControlRow rows[] = {
        {ListBox1, "ListBox1", "", 16, 16, 137, 200},
        {RadioGroup1, "RadioGroup1", "起動", 160, 16, 265, 41},
        {GroupBox1, "GroupBox1", "Group", 160, 64, 250, 100},
        {Label1, "Label1", "Caption:", 8, 20, 60, 13, 0, &GroupBox1},
        {Edit1, "Edit1", "", 72, 16, 120, 21, 0, &GroupBox1},
        {CBShow, "CBShow", "表示する", 8, 48, 120, 17, 0, &GroupBox1},
    };
    CreateControls(rows);
    // Three columns for three items put them all in one row, which the layout test relies on.
    RadioGroup1.SetColumns(3);
    RadioGroup1.SetItems({"Normal", "Maximised", "Minimised"});
  }
  // Walks the group's child windows in stacking order. The tests take radio i to be item i, so
  // that order has to follow the items.
  std::vector<HWND> Radios() {
    std::vector<HWND> radios;
    for (HWND child = GetWindow(RadioGroup1.EnsureWindow(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT))
      radios.push_back(child);
    return radios;
  }
};

class ChoiceTest : public testing::Test {
protected:
  void TearDown() override { PumpMessages(); }
};

// Five actions give three reports: setting true reports, setting it again is silent, the click
// reports false, setting false is silent as it is already so, and the last click reports true.
TEST_F(ChoiceTest, ACheckBoxReportsEveryChangeOfStateByUserOrProgram) {
  TChoiceForm form;
  std::vector<bool> seen;
  form.CBShow.OnClick = [&] { seen.push_back(form.CBShow.Checked()); };
  form.CBShow.SetChecked(true);
  form.CBShow.SetChecked(true);
  SendMessageW(form.CBShow.EnsureWindow(), BM_CLICK, 0, 0);
  form.CBShow.SetChecked(false);
  SendMessageW(form.CBShow.EnsureWindow(), BM_CLICK, 0, 0);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(form.CBShow.Checked());
}

TEST_F(ChoiceTest, ARadioGroupReportsEveryChangeOfItsItemByUserOrProgram) {
  TChoiceForm form;
  std::vector<int> seen;
  form.RadioGroup1.OnClick = [&] { seen.push_back(form.RadioGroup1.ItemIndex()); };
  EXPECT_EQ(form.RadioGroup1.ItemIndex(), -1);
  // Only a change counts: 1 is reported once for two calls, 2 once for two clicks, then 0.
  // Choosing by program is reported here, unlike in a list box.
  form.RadioGroup1.SetItemIndex(1);
  form.RadioGroup1.SetItemIndex(1);
  const std::vector<HWND> radios = form.Radios();
  // Stops the test before radios[2] is used if the group made fewer buttons.
  ASSERT_EQ(radios.size(), 3u);
  SendMessageW(radios[2], BM_CLICK, 0, 0);
  SendMessageW(radios[2], BM_CLICK, 0, 0);
  form.RadioGroup1.SetItemIndex(0);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
  // Asks the windows themselves, so a group that changed its index but left an old radio ticked
  // would fail.
  for (size_t i = 0; i < radios.size(); ++i)
    EXPECT_EQ(SendMessageW(radios[i], BM_GETCHECK, 0, 0) == BST_CHECKED, i == 0) << i;
}

TEST_F(ChoiceTest, ARadioGroupLaysItsItemsOutInColumnsAndDisablesThemWithIt) {
  TChoiceForm form;
  const std::vector<HWND> radios = form.Radios();
  ASSERT_EQ(radios.size(), 3u);
  RECT first{}, second{}, third{};
  GetWindowRect(radios[0], &first);
  GetWindowRect(radios[1], &second);
  GetWindowRect(radios[2], &third);
  // Equal tops with growing right edges mean one row, with the items running from left to right.
  EXPECT_EQ(first.top, second.top);
  EXPECT_EQ(second.top, third.top);
  EXPECT_LT(first.right, second.right);
  EXPECT_LT(second.right, third.right);
  EXPECT_EQ(WindowText(radios[1]), L"Maximised");
  form.RadioGroup1.SetEnabled(false);
  // The radios are windows of their own, so disabling the group has to reach each of them.
  for (HWND radio : radios)
    EXPECT_FALSE(IsWindowEnabled(radio));
  form.RadioGroup1.SetEnabled(true);
  for (HWND radio : radios)
    EXPECT_TRUE(IsWindowEnabled(radio));
}

TEST_F(ChoiceTest, AListSelectionByTheProgramIsSilentAndByKeyboardOrMouseReported) {
  TChoiceForm form;
  form.Show();
  for (const char* line : {"1", "2", "終了(&X)", "4"})
    form.ListBox1.Add(line);
  std::vector<int> seen;
  form.ListBox1.OnClick = [&] { seen.push_back(form.ListBox1.ItemIndex()); };
  EXPECT_EQ(form.ListBox1.ItemIndex(), -1);
  form.ListBox1.SetItemIndex(2);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(form.ListBox1.Item(2), "終了(&X)");

  form.ListBox1.SetFocus();
  SendMessageW(form.ListBox1.EnsureWindow(), WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(seen, (std::vector<int>{3}));

  RECT line{};
  SendMessageW(form.ListBox1.EnsureWindow(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&line));
  // A point inside the first line, taken from the list itself so that it holds for any font
  // height.
  const LPARAM point = MAKELPARAM(line.left + 5, (line.top + line.bottom) / 2);
  SendMessageW(form.ListBox1.EnsureWindow(), WM_LBUTTONDOWN, MK_LBUTTON, point);
  SendMessageW(form.ListBox1.EnsureWindow(), WM_LBUTTONUP, 0, point);
  EXPECT_EQ(seen, (std::vector<int>{3, 0}));
}

TEST_F(ChoiceTest, ReplacingAListLineKeepsItsSelectionAndMovesLines) {
  TChoiceForm form;
  for (const char* line : {"a", "b", "c"})
    form.ListBox1.Add(line);
  form.ListBox1.SetItemIndex(1);
  // Replacing the text of the selected line must not drop the selection.
  form.ListBox1.SetItem(1, "B");
  EXPECT_EQ(form.ListBox1.ItemIndex(), 1);
  EXPECT_EQ(form.ListBox1.Item(1), "B");
  // A line is moved by deleting it and inserting it elsewhere: "B" goes from 1 to 0, "a" slides
  // down to 1 and the count stays 3.
  form.ListBox1.Delete(1);
  form.ListBox1.Insert(0, "B");
  EXPECT_EQ(form.ListBox1.Item(0), "B");
  EXPECT_EQ(form.ListBox1.Item(1), "a");
  EXPECT_EQ(form.ListBox1.Count(), 3);
  form.ListBox1.Clear();
  EXPECT_EQ(form.ListBox1.Count(), 0);
  EXPECT_EQ(form.ListBox1.ItemIndex(), -1);
}

TEST_F(ChoiceTest, ListLinesAndTicksAreKeptUntilTheWindowsAreMade) {
  TChoiceForm form;
  for (const char* line : {"a", "b", "c"})
    form.ListBox1.Add(line);
  // Selects "c" at 2. Inserting "z" in front moves "c" to 3, and the selection has to go with it
  // although no list window exists yet to keep track.
  form.ListBox1.SetItemIndex(2);
  form.ListBox1.Insert(0, "z");
  form.CBShow.SetChecked(true);
  EXPECT_FALSE(form.ListBox1.Window()) << "setting them makes no window";
  EXPECT_EQ(form.ListBox1.Count(), 4);
  EXPECT_EQ(form.ListBox1.Item(0), "z");
  EXPECT_EQ(form.ListBox1.ItemIndex(), 3) << "the selection moves down with its line";
  EXPECT_TRUE(form.CBShow.Checked());
  // Creating the window hands the kept lines and selection over to it. The messages below ask the
  // window itself, so they do not merely repeat what the object remembered.
  const HWND list = form.ListBox1.EnsureWindow();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 4);
  EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 3);
  EXPECT_EQ(SendMessageW(form.CBShow.EnsureWindow(), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(form.ListBox1.Item(3), "c");
}

TEST_F(ChoiceTest, GroupsShowTheFormsColourInside) {
  TChoiceForm form;
  // The lowest byte of the number is red, so 0x00336699 is red 0x99, green 0x66 and blue 0x33,
  // matching the RGB value checked below.
  form.SetColor(0x00336699);
  form.Show();
  for (TControl* group :
       {static_cast<TControl*>(&form.GroupBox1), static_cast<TControl*>(&form.RadioGroup1)}) {
    const TCapture shot(*group);
    // Below the items, inside the frame.
    EXPECT_EQ(shot.Pixel(group->Width() / 2, group->Height() - 5), RGB(0x99, 0x66, 0x33))
        << group->Name();
  }
}

TEST_F(ChoiceTest, ControlsInAGroupBoxAreItsChildrenAndTabReachesThem) {
  TChoiceForm form;
  EXPECT_EQ(GetParent(form.Edit1.EnsureWindow()), form.GroupBox1.EnsureWindow());
  EXPECT_EQ(form.Edit1.Left(), 72);
  EXPECT_EQ(form.Edit1.Top(), 16);
  EXPECT_EQ(form.Label1.TabOrder(), -1) << "labels are outside the tab list";
  // Tab positions are counted within the parent. The label takes none, so the edit gets 0 although
  // its row comes after the label's.
  EXPECT_EQ(form.Edit1.TabOrder(), 0);
  EXPECT_EQ(form.CBShow.TabOrder(), 1);
  form.Show();
  form.Edit1.SetFocus();
  EXPECT_EQ(GetNextDlgTabItem(form.EnsureWindow(), form.Edit1.EnsureWindow(), FALSE),
            form.CBShow.EnsureWindow());
  int changes = 0;
  form.Edit1.OnChange = [&changes] { ++changes; };
  // Typing makes the edit notify its parent window, which is the group box and not the form.
  // OnChange runs only if the group box hands the notification on.
  PostMessageW(form.Edit1.EnsureWindow(), WM_CHAR, 'x', 0);
  PumpMessages();
  EXPECT_EQ(changes, 1) << "a group box passes its children's notifications on";
}

} // namespace
