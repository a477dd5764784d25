// Push buttons on a form: tab order, keyboard, tool-tips, cursor, clicks.
#include "toolkit_helpers.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// The expected orders and the table of names below are written out for six buttons, so they have
// to change along with this number.
constexpr int kButtons = 6;

// A column of buttons B0 to B5 made in that order, so button i starts at tab position i.
struct TRowForm : TForm {
  std::array<TButton, kButtons> Buttons;
  TRowForm() : TForm(kTestDesign) {
    static const char* const names[kButtons] = {"B0", "B1", "B2", "B3", "B4", "B5"};
    std::vector<TControlRow> rows;
    for (int i = 0; i < kButtons; ++i)
      rows.push_back(
          {Buttons[static_cast<size_t>(i)], names[i], names[i], 0, 24 * i, 129, 25, 1001 + i});
    CreateControls(rows);
  }
  // Asks for the windows as it searches, so looking up a handle also creates the windows of the
  // buttons it passes. Gives -1 for a window that is none of them.
  int IndexOf(HWND window) {
    for (int i = 0; i < kButtons; ++i)
      if (Buttons[static_cast<size_t>(i)].EnsureWindow() == window) return i;
    return -1;
  }
  // The order of the buttons by their TabOrder.
  std::vector<int> ByTabOrder() const {
    // Turns button-to-position into position-to-button. Slots start at -1, so if two buttons
    // claimed one position, another slot would stay -1 and the comparison would fail.
    std::vector<int> order(kButtons, -1);
    for (int i = 0; i < kButtons; ++i) {
      const int position = Buttons[static_cast<size_t>(i)].TabOrder();
      if (position >= 0 && position < kButtons) order[static_cast<size_t>(position)] = i;
    }
    return order;
  }
  // The order the dialog manager's Tab visits, from the first stop.
  std::vector<int> ByKeyboard() {
    std::vector<int> order;
    // With no starting control the dialog manager gives the first tab stop. It skips hidden
    // buttons, so the result may be shorter than ByTabOrder().
    const HWND first = GetNextDlgTabItem(EnsureWindow(), nullptr, FALSE);
    HWND current = first;
    for (int i = 0; i < kButtons && current; ++i) {
      order.push_back(IndexOf(current));
      current = GetNextDlgTabItem(EnsureWindow(), current, FALSE);
      // The search wraps round at the end, so coming back to the first stop ends the list. With
      // five visible buttons this happens after the fifth.
      if (current == first) break;
    }
    return order;
  }
};

class ButtonTest : public testing::Test {
protected:
  void TearDown() override { PumpMessages(); }
};

TEST_F(ButtonTest, TabOrderAssignmentRemovesAndInsertsAndTheKeyboardFollows) {
  // One SetTabOrder call. The calls of a case run in the order listed, and each sees the order
  // left by the one before.
  struct TAssign {
    int button, order;
  };
  struct TCase {
    const char* what;
    std::vector<TAssign> assignments;
    std::vector<int> expected;
  };
  // An assignment takes the button out and puts it in at the new place, limited to the ends of the
  // list. In "same place twice" the first three change nothing, button 4 at 2 gives 0 1 4 2 3 5,
  // and button 3 at 3 gives 0 1 4 3 2 5. In "all zero reverses" each button goes in front of those
  // assigned before it.
  const TCase cases[] = {
      {"design order", {}, {0, 1, 2, 3, 4, 5}},
      {"to the front", {{4, 0}}, {4, 0, 1, 2, 3, 5}},
      {"to the back", {{1, 5}}, {0, 2, 3, 4, 5, 1}},
      {"beyond the end clamps", {{0, 99}}, {1, 2, 3, 4, 5, 0}},
      {"below zero clamps", {{3, -1}}, {3, 0, 1, 2, 4, 5}},
      {"all zero reverses", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, {5, 4, 3, 2, 1, 0}},
      {"each its place, reversed",
       {{5, 0}, {4, 1}, {3, 2}, {2, 3}, {1, 4}, {0, 5}},
       {5, 4, 3, 2, 1, 0}},
      // Two buttons given the same place: the later one goes in front.
      {"same place twice", {{0, 0}, {1, 1}, {2, 2}, {4, 2}, {3, 3}, {5, 5}}, {0, 1, 4, 3, 2, 5}},
      {"first button left out", {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}}, {1, 2, 3, 4, 5, 0}},
  };
  for (const TCase& c : cases) {
    // A new form for each case, so that every row starts from the design order.
    TRowForm form;
    for (const TAssign& a : c.assignments)
      form.Buttons[static_cast<size_t>(a.button)].SetTabOrder(a.order);
    EXPECT_EQ(form.ByTabOrder(), c.expected) << c.what;
    EXPECT_EQ(form.ByKeyboard(), c.expected) << c.what;
  }
}

TEST_F(ButtonTest, TabOrderIsKeptBeforeTheWindowsAndTheyAreStackedInIt) {
  TRowForm form;
  // Two windows made as the idle loop makes them, the others not yet.
  form.MakeNextWindow();
  form.MakeNextWindow();
  // Button 1 already has a window and button 2 has none, so the two moves below cover one button
  // of each kind.
  ASSERT_TRUE(form.Buttons[1].Window());
  ASSERT_FALSE(form.Buttons[2].Window());
  // Button 4 to the front gives 4 0 1 2 3 5, then button 1 to the back gives 4 0 2 3 5 1.
  form.Buttons[4].SetTabOrder(0);
  form.Buttons[1].SetTabOrder(5);
  EXPECT_FALSE(form.Buttons[4].Window()) << "a tab order makes no window";
  // Checked before ByKeyboard(), which creates the remaining windows. Those must then slot in
  // among the existing ones by tab order and not by the moment they were made.
  EXPECT_EQ(form.ByTabOrder(), (std::vector<int>{4, 0, 2, 3, 5, 1}));
  EXPECT_EQ(form.ByKeyboard(), (std::vector<int>{4, 0, 2, 3, 5, 1}));
}

TEST_F(ButtonTest, HiddenButtonsKeepTheirTabPositionButTabSkipsThem) {
  TRowForm form;
  form.Buttons[2].SetVisible(false);
  // Place 3 counts the hidden button 2, giving 1 2 3 0 4 5. Counting only visible buttons would
  // have put button 0 behind button 4.
  form.Buttons[0].SetTabOrder(3);
  EXPECT_EQ(form.ByTabOrder(), (std::vector<int>{1, 2, 3, 0, 4, 5}));
  form.Show();
  EXPECT_EQ(form.ByKeyboard(), (std::vector<int>{1, 3, 0, 4, 5}));
}

TEST_F(ButtonTest, TabKeysMoveTheFocusInTabOrder) {
  TRowForm form;
  // The focus order is now 5 0 1 2 3 4.
  form.Buttons[5].SetTabOrder(0);
  form.Show();
  form.Buttons[5].SetFocus();
  ASSERT_TRUE(GetFocus() == form.Buttons[5].Window());
  // A posted key does not change the thread's keyboard state, so Shift is set there by hand. The
  // messages must be pumped before it is released, because Tab looks at Shift only when it is
  // handled. Clearing it afterwards keeps later key presses from going backwards.
  const auto press = [](WPARAM key, bool shift) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 0);
    PumpMessages();
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
  };
  press(VK_TAB, false);
  EXPECT_TRUE(GetFocus() == form.Buttons[0].Window());
  press(VK_TAB, false);
  EXPECT_TRUE(GetFocus() == form.Buttons[1].Window());
  // Two steps back from button 1 pass button 0 and end on button 5.
  press(VK_TAB, true);
  press(VK_TAB, true);
  EXPECT_TRUE(GetFocus() == form.Buttons[5].Window());
}

TEST_F(ButtonTest, ClicksRunOnClickAndKeepTheTag) {
  TRowForm form;
  form.Show();
  std::vector<int> tags;
  for (TButton& button : form.Buttons) {
    // Tags are the index plus one, so clicks on buttons 2 and 4 record 3 and 5. One click comes by
    // window message, the other through Click().
    button.SetTag(form.IndexOf(button.EnsureWindow()) + 1);
    button.OnClick = [&tags, &button] { tags.push_back(button.Tag()); };
  }
  SendMessageW(form.Buttons[2].EnsureWindow(), BM_CLICK, 0, 0);
  form.Buttons[4].Click();
  EXPECT_EQ(tags, (std::vector<int>{3, 5}));
}

TEST_F(ButtonTest, AccessKeysAndSpaceAndEnterPressTheButton) {
  TRowForm form;
  form.Buttons[3].SetCaption("終了(&X)");
  form.Show();
  int clicks = 0;
  form.Buttons[3].OnClick = [&clicks] { ++clicks; };
  form.Buttons[0].SetFocus();
  // The character goes to button 0, while the access key belongs to button 3. Without Alt it still
  // counts, because the focused push button does not take characters itself.
  PostMessageW(form.Buttons[0].EnsureWindow(), WM_CHAR, 'x', 0);
  PumpMessages();
  EXPECT_EQ(clicks, 1) << "access key";

  form.Buttons[3].SetFocus();
  PostMessageW(form.Buttons[3].EnsureWindow(), WM_KEYDOWN, VK_RETURN, 0);
  PumpMessages();
  EXPECT_EQ(clicks, 2) << "Enter on the focused button";

  PostMessageW(form.Buttons[3].EnsureWindow(), WM_KEYDOWN, VK_SPACE, 0);
  // A push button clicks when Space is released, so both messages are needed. The last argument
  // has the two top bits set that mark a key going up.
  PostMessageW(form.Buttons[3].EnsureWindow(), WM_KEYUP, VK_SPACE, 0xC0000001);
  PumpMessages();
  EXPECT_EQ(clicks, 3) << "Space on the focused button";
}

// A tool names its control's window: asking for the window makes the tool of
// a hint given before.
std::wstring ToolTipText(TForm& form, TControl& control) {
  // Both windows are made first: the search needs the form as owner, and the tool is known by the
  // child's handle.
  const HWND owner = form.EnsureWindow(), child = control.EnsureWindow();
  const HWND tips = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
  HWND found = nullptr;
  // Tool-tip windows are top-level, so other forms' tips may turn up as well. Only one owned by
  // this form counts.
  for (HWND window = tips; window;
       window = FindWindowExW(nullptr, window, TOOLTIPS_CLASSW, nullptr))
    if (GetWindow(window, GW_OWNER) == owner) found = window;
  if (!found) return L"<no tool-tip window>";
  wchar_t text[256] = {};
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = owner;
  tool.uId = reinterpret_cast<UINT_PTR>(child);
  // The first query has no text buffer and only tells whether the tool exists. The buffer is
  // attached afterwards to fetch the text, so a missing tool and an empty text give different
  // results.
  if (!SendMessageW(found, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)))
    return L"<no tool>";
  tool.lpszText = text;
  SendMessageW(found, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
  return text;
}

TEST_F(ButtonTest, EachButtonsHintIsItsToolTipAndAnEmptyHintShowsNone) {
  TRowForm form;
  form.Buttons[0].SetHint("表示する");
  form.Buttons[1].SetHint("Readme");
  EXPECT_FALSE(form.Buttons[0].Window()) << "a hint makes no window";
  EXPECT_EQ(ToolTipText(form, form.Buttons[0]), L"\u8868\u793A\u3059\u308B");
  EXPECT_EQ(ToolTipText(form, form.Buttons[1]), L"Readme");
  EXPECT_EQ(ToolTipText(form, form.Buttons[2]), L"<no tool>");
  // The window and its tool exist by now, so this changes a live tool, while the first hints were
  // given before any window. The empty hint further down has to remove the tool and not leave a
  // blank one.
  form.Buttons[1].SetHint("Changed");
  EXPECT_EQ(ToolTipText(form, form.Buttons[1]), L"Changed");
  form.Buttons[1].SetHint("");
  EXPECT_EQ(ToolTipText(form, form.Buttons[1]), L"<no tool>");
}

TEST_F(ButtonTest, TheHandCursorShowsOverAButtonThatAsksForIt) {
  TRowForm form;
  form.Show();
  form.Buttons[0].SetCursor(crHandPoint);
  const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
  struct TCase {
    TButton& button;
    HCURSOR expected;
  };
  const TCase cases[] = {{form.Buttons[0], hand}, {form.Buttons[1], arrow}};
  for (const TCase& c : cases) {
    ::SetCursor(nullptr);
    // The message is sent directly, so the test does not depend on where the mouse is. The cursor
    // has just been cleared, so each case sees only what its own message sets.
    SendMessageW(c.button.EnsureWindow(), WM_SETCURSOR,
                 reinterpret_cast<WPARAM>(c.button.EnsureWindow()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), c.expected) << c.button.Name();
  }
}

TEST_F(ButtonTest, RowsCarryTheirIdsAndTheFormPicksFreeOnesOtherwise) {
  struct TMixedForm : TForm {
    TButton A, B, C;
    TMixedForm() : TForm(kTestDesign) {
      // C's fixed id stands in a later row than B, which has none, so the id picked for B must
      // avoid ids in rows both before and after it.
      const TControlRow rows[] = {
          {A, "A", "a", 0, 0, 50, 25, IDOK},
          {B, "B", "b", 0, 30, 50, 25},
          {C, "C", "c", 0, 60, 50, 25, 1024},
      };
      CreateControls(rows);
    }
  } form;
  EXPECT_EQ(GetDlgCtrlID(form.A.EnsureWindow()), IDOK);
  EXPECT_EQ(GetDlgCtrlID(form.C.EnsureWindow()), 1024);
  const int free = GetDlgCtrlID(form.B.EnsureWindow());
  EXPECT_NE(free, IDOK);
  // A button with this id would answer Escape, so the form must not hand it out unasked.
  EXPECT_NE(free, IDCANCEL);
  EXPECT_NE(free, 1024);
  EXPECT_EQ(form.ControlById(free), &form.B);
  EXPECT_EQ(form.B.Name(), "B");
  EXPECT_EQ(form.B.Left(), 0);
  EXPECT_EQ(form.B.Top(), 30);
  EXPECT_EQ(form.B.Width(), 50);
  EXPECT_EQ(form.B.Height(), 25);
}

} // namespace
