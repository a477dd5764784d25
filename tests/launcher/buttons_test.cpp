// The launcher window's buttons as the menu file and the design make them:
// geometry, captions, visibility, tool-tips, tags, cursor and tab order.
#include "launcher_fixture.h"

#include "toolkit/text.h"

namespace {

using Buttons = LauncherTest;

TEST_F(Buttons, WithoutMenuFileTheDefaultGridAndDesignValues) {
  Open();
  EXPECT_EQ(ShownText(Window()), "Tavrelix");
  wchar_t className[32] = {};
  GetClassNameW(Window(), className, 32);
  EXPECT_STREQ(className, L"TForm1");
  const auto client = ClientSize(Window());
  EXPECT_EQ(client.first, 449);
  EXPECT_EQ(client.second, 297);
  EXPECT_EQ(Launcher().Color(), 0x80000018u);
  EXPECT_TRUE(HasStyle(Window(), WS_CAPTION | WS_SYSMENU));
  EXPECT_FALSE(HasStyle(Window(), WS_MINIMIZEBOX));
  EXPECT_FALSE(HasStyle(Window(), WS_MAXIMIZEBOX));
  EXPECT_FALSE(HasStyle(Window(), WS_THICKFRAME));

  // Buttons fill three columns of eight, downwards first, with a step of 136 across and 32 down.
  // Button 10 has (10-1)/8 = 1 and (10-1)%8 = 1, so it sits at 160, 56. The integer division picks
  // the column and the remainder the row.
  for (int n = 1; n <= 24; ++n) {
    SCOPED_TRACE(n);
    const HWND button = ButtonWindow(n);
    ASSERT_NE(button, nullptr);
    // The button reached by its entry number, the window handle and the tag must all name one
    // control; asking for its window again must not make a second one.
    EXPECT_EQ(Launcher().EntryButton(n).EnsureWindow(), button);
    EXPECT_EQ(TControl::FromHandle(button)->Tag(), n);
    const RECT r = ChildRect(button);
    EXPECT_EQ(r.left, 24 + 136 * ((n - 1) / 8));
    EXPECT_EQ(r.top, 24 + 32 * ((n - 1) % 8));
    EXPECT_EQ(r.right - r.left, 129);
    EXPECT_EQ(r.bottom - r.top, 25);
    EXPECT_EQ(ShownText(button), std::to_string(n)) << "the Exit button too reads its number";
    EXPECT_TRUE(HasStyle(button, WS_VISIBLE));
    EXPECT_EQ(ToolTipOf(Window(), button), L"");
  }
}

// Each section sets only some keys, so the table below also checks that a missing key keeps its
// design value. B12 sets a place but no size and stays 129 by 25.
TEST_F(Buttons, TakeTheMenuFilesValuesUnchecked) {
  WriteMenu({"[B1]",
             "Caption=開始(&S)",
             "Left=10",
             "Top=20",
             "Width=100",
             "Height=30",
             "Hint=ヒントの文",
             "[B2]",
             "Visible=0",
             "[B5]",
             "Left=0",
             "Top=0",
             "[B10]",
             "Left=-300",
             "Top=$FFFFFFFF",
             "Width=0",
             "Height=-5",
             "[B12]",
             "Left=2000",
             "Top=900",
             "Caption=",
             "[B24]",
             "Caption=おわり",
             "Hint=閉じる",
             "Visible=1"});
  Open();
  // The rectangles are left, top, right, bottom, so B1 with Left=10 and Width=100 ends at 110. A
  // zero place is taken (B5), and so is one far outside the 449 by 297 client area (B12). A
  // negative place or size and a zero width are not: B10 falls back to its design rectangle. B2 is
  // hidden but keeps its place. An empty Caption gives an empty button, while a missing one leaves
  // the number.
  const struct {
    int n;
    RECT rect;
    const char* caption;
    bool visible;
    const char* hint;
  } cases[] = {
      {1, {10, 20, 110, 50}, "開始(&S)", true, "ヒントの文"},
      {2, {24, 56, 153, 81}, "2", false, ""},
      {5, {0, 0, 129, 25}, "5", true, ""},
      {10, {160, 56, 289, 81}, "10", true, ""},
      {12, {2000, 900, 2129, 925}, "", true, ""},
      {24, {296, 248, 425, 273}, "おわり", true, "閉じる"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const HWND button = ButtonWindow(c.n);
    const RECT r = ChildRect(button);
    EXPECT_EQ(r.left, c.rect.left);
    EXPECT_EQ(r.top, c.rect.top);
    EXPECT_EQ(r.right, c.rect.right);
    EXPECT_EQ(r.bottom, c.rect.bottom);
    EXPECT_EQ(ShownText(button), c.caption);
    EXPECT_EQ(HasStyle(button, WS_VISIBLE), c.visible);
    EXPECT_EQ(ToolTipOf(Window(), button), Widen(c.hint));
  }
}

// Captions and tips of a Unicode menu file show every character, also those
// outside the Japanese code page.
TEST_F(Buttons, ShowUnicodeMenuFilesWhole) {
  // The same text goes through each encoding, with a character beyond the BMP in the last caption,
  // which takes two UTF-16 units in the window text.
  for (const TTextEncoding encoding :
       {TTextEncoding::Utf8Bom, TTextEncoding::Utf8, TTextEncoding::Utf16Le}) {
    SCOPED_TRACE(static_cast<int>(encoding));
    WriteMenu({"[Form]", "Title=Café ✓ 메뉴", "[B1]", "Caption=Ünïcode ✓",
               "Hint=Astuce ✓ 힌트 提示", "[B24]", "Caption=终了 😀", "Hint=닫기"},
              encoding);
    Open();
    EXPECT_EQ(WindowText(Window()), Widen("Café ✓ 메뉴"));
    EXPECT_EQ(ShownText(ButtonWindow(1)), "Ünïcode ✓");
    EXPECT_EQ(ToolTipOf(Window(), ButtonWindow(1)), Widen("Astuce ✓ 힌트 提示"));
    EXPECT_EQ(ShownText(ButtonWindow(24)), "终了 😀");
    EXPECT_EQ(ToolTipOf(Window(), ButtonWindow(24)), Widen("닫기"));
    // The texts are equal in all three passes, so only this check shows that the file was read in
    // the encoding it was written in.
    EXPECT_EQ(Launcher().Model().FileEncoding, encoding);
    // Drops this launcher so that the next pass opens a new one on the newly written file.
    launcher_.reset();
  }
}

TEST_F(Buttons, ShowTheHandCursor) {
  OpenShown();
  const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
  for (int n : {1, 23, 24}) {
    // The arrow is set first, so a hand found afterwards can only come from the button's answer to
    // WM_SETCURSOR, not from an earlier pass. System cursors are shared, so comparing the handles
    // is enough.
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    SendMessageW(ButtonWindow(n), WM_SETCURSOR, reinterpret_cast<WPARAM>(ButtonWindow(n)),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), hand) << n;
  }
}

TEST_F(Buttons, ChangedEntriesApplyAgain) {
  Open();
  TMenuModel menu = Launcher().Model();
  // Commands is indexed by button number, so 7 is button 7. The entry is a reference into the
  // local copy of the model: nothing reaches the window until ApplyModel, and the later change to
  // the hint needs no new lookup.
  TCommand& entry = menu.Commands[7];
  entry.Caption = "新しい";
  entry.Left = 300;
  entry.Top = 5;
  entry.Width = 60;
  entry.Height = 40;
  entry.Visible = false;
  entry.Hint = "説明";
  Launcher().ApplyModel(menu);
  const HWND button = ButtonWindow(7);
  const RECT r = ChildRect(button);
  EXPECT_EQ(r.left, 300);
  EXPECT_EQ(r.top, 5);
  EXPECT_EQ(r.right - r.left, 60);
  EXPECT_EQ(r.bottom - r.top, 40);
  EXPECT_EQ(ShownText(button), "新しい");
  EXPECT_FALSE(HasStyle(button, WS_VISIBLE));
  EXPECT_EQ(ToolTipOf(Window(), button), Widen("説明"));

  entry.Hint = "";
  Launcher().ApplyModel(menu);
  EXPECT_EQ(ToolTipOf(Window(), button), L"") << "an empty hint shows no tool-tip";
}

// Counts from first to last, both included, in either direction: Numbers(24, 1) gives 24, 23, down
// to 1, and equal ends give one number.
std::vector<int> Numbers(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; first <= last ? n <= last : n >= last; n += first <= last ? 1 : -1)
    numbers.push_back(n);
  return numbers;
}

struct TTabCase {
  const char* name;
  int (*tabOrder)(int entry); // the stored value of entry n; -2 for no key
  std::vector<int> expected;
};

class TabOrder : public LauncherTest, public testing::WithParamInterface<TTabCase> {};

// The menu holds a section only for entries that have a stored value. The result is checked twice,
// by walking the window with the keyboard and by each button's own TabOrder, which must run from 0
// without gaps.
TEST_P(TabOrder, FollowsTheStoredPlaces) {
  const TTabCase& c = GetParam();
  std::string menu;
  for (int n = 1; n <= 24; ++n) {
    const int value = c.tabOrder(n);
    if (value == -2) continue;
    menu += "[B" + std::to_string(n) + "]\r\nTabOrder=" + std::to_string(value) + "\r\n";
  }
  WriteBytes(MenuFile(), menu);
  OpenShown();
  EXPECT_EQ(KeyboardTabOrder(Window()), c.expected);
  for (std::size_t place = 0; place < c.expected.size(); ++place)
    EXPECT_EQ(Launcher().EntryButton(c.expected[place]).TabOrder(), static_cast<int>(place));
}

// This order results when buttons are placed by rising value, equal values in entry order: 1 goes
// to 0, 2 to 1, 3 to 2, then 5 to 2 pushes 3 back, then 4 to 3 pushes 3 back again. Placing in
// entry order alone would give 1, 2, 5, 3, 4 instead, so this case tells the two apart.
std::vector<int> ThreeAndFiveShareTwo() {
  std::vector<int> order = {1, 2, 5, 4, 3};
  for (int n = 6; n <= 24; ++n)
    order.push_back(n);
  return order;
}

// With 2 to 24 placed at 0 to 22, the first button is pushed back one place each time and ends
// last, at 23.
std::vector<int> FirstLast() {
  std::vector<int> order = Numbers(2, 24);
  order.push_back(1);
  return order;
}

// Valid places are 0 to 23, so both -1 and 40 leave a button unplaced. With all values zero, each
// later button goes in front of the earlier ones, which turns the order round.
const TTabCase kTabCases[] = {
    {"NoKeysKeepTheDesignOrder", [](int) { return -2; }, Numbers(1, 24)},
    {"AllMinusOne", [](int) { return -1; }, Numbers(1, 24)},
    {"CountingDown", [](int n) { return 24 - n; }, Numbers(24, 1)},
    {"AllZero", [](int) { return 0; }, Numbers(24, 1)},
    {"FirstUnplacedRestFromZero", [](int n) { return n == 1 ? -1 : n - 2; }, FirstLast()},
    {"ThreeAndFiveBothTwo", [](int n) { return n == 3 || n == 5 ? 2 : n - 1; },
     ThreeAndFiveShareTwo()},
    {"OutOfRangeNeverPlaced", [](int n) { return n == 1 ? 40 : n - 2; }, FirstLast()},
};

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Launcher, TabOrder, testing::ValuesIn(kTabCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Buttons, LaterPlacingStartsFromTheCurrentOrder) {
  WriteMenu({"[B24]", "TabOrder=0"});
  OpenShown();
  std::vector<int> exitFirst = Numbers(1, 23);
  exitFirst.insert(exitFirst.begin(), 24);
  ASSERT_EQ(KeyboardTabOrder(Window()), exitFirst);
  // Unplaced buttons stay where the earlier placing left them.
  TMenuModel menu = Launcher().Model();
  // Without this, 2 and 24 would both ask for place 0 and 24 would end in front again. Unplaced,
  // it only moves back one place when 2 goes in before it.
  menu.Commands[24].TabOrder = -1;
  menu.Commands[2].TabOrder = 0;
  Launcher().ApplyModel(menu);
  std::vector<int> expected = {2, 24, 1};
  for (int n = 3; n <= 23; ++n)
    expected.push_back(n);
  EXPECT_EQ(KeyboardTabOrder(Window()), expected);
}

} // namespace
