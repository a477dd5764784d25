// The tab order dialog on a launcher built from a menu file, opened through
// the launcher's pop-up item and driven from inside its modal loop.
#include "form_readers.h"
#include "launcher_fixture.h"

#include "forms/UTabord.h"

#include <array>
#include <string>
#include <vector>

namespace {

// No tab positions; button 5 hidden; the Exit button with its access key.
const char* const kMenu = "[B1]\r\nCaption=ｲﾝｽﾄｰﾙ\r\n"
                          "[B5]\r\nCaption=隠し\r\nVisible=0\r\n"
                          "[B24]\r\nCaption=終了(&X)\r\n";

// Expected list text before any move: line i belongs to button i + 1, so the hidden button 5 is at
// index 4 and the Exit button at index 23. A button with no Caption in kMenu shows its number.
std::vector<std::string> DesignLines() {
  std::vector<std::string> lines = {"ｲﾝｽﾄｰﾙ"};
  for (int n = 2; n <= 23; ++n)
    lines.push_back(n == 5 ? "隠し" : std::to_string(n));
  lines.push_back("終了(&X)");
  return lines;
}

// On a shown launcher, as the program shows it.
class TabOrderDialog : public LauncherDialogTest<TTabOrdDlg> {
protected:
  TabOrderDialog() : LauncherDialogTest(true) {}
  void Open(std::function<void()> action) { OpenWhenShown(launcher_->mnuTab, std::move(action)); }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < dialog_->ListBox1.Count(); ++i)
      lines.push_back(dialog_->ListBox1.Item(i));
    return lines;
  }
  // Reads the live controls, while Stored() reads the model. Both put button n at index n - 1, so
  // one expected array can be compared with either, and a test can tell a change that reached only
  // one of the two.
  std::array<int, 24> TabPositions() const {
    std::array<int, 24> positions{};
    for (int n = 1; n <= 24; ++n)
      positions[n - 1] = launcher_->EntryButton(n).TabOrder();
    return positions;
  }
  std::array<int, 24> Stored() const {
    std::array<int, 24> stored{};
    for (int n = 1; n <= 24; ++n)
      stored[n - 1] = launcher_->Model().Commands[n].TabOrder;
    return stored;
  }
  void Select(int line) { dialog_->ListBox1.SetItemIndex(line); }
  // Tests read the list straight after Up() or Down(), so the click must have been handled by the
  // time it returns.
  void Up() { ClickAt(dialog_->SBUp.EnsureWindow()); }
  void Down() { ClickAt(dialog_->SBDown.EnsureWindow()); }
  // Enter and Escape go to the list and not to the buttons, so these two cover the dialog's
  // default keys. The tests that click OKBtn or CancelBtn cover the other way out.
  void Ok() { PostKey(dialog_->ListBox1.EnsureWindow(), VK_RETURN); }
  void Cancel() { PostKey(dialog_->ListBox1.EnsureWindow(), VK_ESCAPE); }
};

TEST_F(TabOrderDialog, FormAsDesigned) {
  Start(kMenu);
  TTabOrdDlg& d = *dialog_;
  EXPECT_EQ(d.Caption(), "ﾎﾞﾀﾝのﾀﾌﾞ順序の設定");
  EXPECT_EQ(d.ClientWidth(), 341);
  EXPECT_EQ(d.ClientHeight(), 179);
  // Holds references to the base type, so that a list, speed buttons and push buttons fit in one
  // table.
  const struct {
    const TControl& Control;
    int Left, Top, Width, Height;
  } places[] = {
      {d.ListBox1, 8, 8, 201, 161}, {d.SBUp, 216, 56, 25, 25},      {d.SBDown, 216, 88, 25, 25},
      {d.OKBtn, 252, 8, 75, 25},    {d.CancelBtn, 252, 38, 75, 25},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.Control.Name());
    EXPECT_EQ(p.Control.Left(), p.Left);
    EXPECT_EQ(p.Control.Top(), p.Top);
    EXPECT_EQ(p.Control.Width(), p.Width);
    EXPECT_EQ(p.Control.Height(), p.Height);
  }
  EXPECT_EQ(d.OKBtn.Caption(), "OK");
  EXPECT_EQ(d.CancelBtn.Caption(), "ｷｬﾝｾﾙ");
  EXPECT_EQ(d.SBUp.Glyph().Width(), 20);
  EXPECT_EQ(d.SBDown.Glyph().Height(), 19);

  std::vector<HWND> cycle;
  // The tab cycle is collected while the dialog is open and compared after it has closed. An
  // action passed to Open has to close the dialog itself, here through Cancel(), for the modal
  // loop to end.
  Open([&] {
    cycle = TabCycle(d, d.OKBtn.EnsureWindow());
    Cancel();
  });
  // OK, Cancel, the list; the arrows take no focus.
  EXPECT_EQ(cycle, (std::vector<HWND>{d.OKBtn.EnsureWindow(), d.CancelBtn.EnsureWindow(),
                                      d.ListBox1.EnsureWindow()}));
}

TEST_F(TabOrderDialog, ListsTheDesignOrderAndArrowsNeedASelection) {
  Start(kMenu);
  std::vector<std::string> shown, afterArrows;
  // Both start at 0 although -1 is expected, so the checks also fail if the action never ran.
  int selected = 0, selectedAfterArrows = 0;
  Open([&] {
    shown = Lines();
    selected = dialog_->ListBox1.ItemIndex();
    Up();
    Down();
    afterArrows = Lines();
    selectedAfterArrows = dialog_->ListBox1.ItemIndex();
    Cancel();
  });
  EXPECT_EQ(shown, DesignLines()); // hidden button 5 and the Exit button included
  EXPECT_EQ(selected, -1);
  EXPECT_EQ(afterArrows, DesignLines());
  EXPECT_EQ(selectedAfterArrows, -1);
}

TEST_F(TabOrderDialog, ArrowsMoveTheSelectedLineAndStopAtTheEnds) {
  Start(kMenu);
  // Selected is the selection after the click, and Moves tells whether the click swaps two lines.
  struct TStep {
    int Select; // -1: keep the selection
    bool Up;
    int Selected;
    bool Moves;
  };
  const TStep steps[] = {
      {0, true, 0, false},    // the first line goes no higher
      {23, false, 23, false}, // the last no lower
      {5, false, 6, true},    // the selection follows the line
      {-1, false, 7, true},   // so repeated clicks carry it on
      {-1, true, 6, true},    {23, true, 22, true},
  };
  constexpr std::size_t count = std::size(steps);
  std::vector<std::string> before[count], after[count];
  int selected[count] = {};
  Open([&] {
    for (std::size_t i = 0; i < count; ++i) {
      if (steps[i].Select >= 0) Select(steps[i].Select);
      // Taken after the selection and before the click, so each step is checked against its own
      // starting order and not against the design order.
      before[i] = Lines();
      steps[i].Up ? Up() : Down();
      after[i] = Lines();
      selected[i] = dialog_->ListBox1.ItemIndex();
    }
    Cancel();
  });
  for (std::size_t i = 0; i < count; ++i) {
    const TStep& step = steps[i];
    std::vector<std::string> expected = before[i];
    if (step.Moves)
      std::swap(expected[step.Selected], expected[step.Up ? step.Selected + 1 : step.Selected - 1]);
    EXPECT_EQ(after[i], expected) << "step " << i;
    EXPECT_EQ(selected[i], step.Selected) << "step " << i;
  }
}

TEST_F(TabOrderDialog, ExitButtonMovedToTheTopAndConfirmed) {
  Start(kMenu);
  Open([&] {
    Select(23);
    for (int i = 0; i < 23; ++i)
      Up();
    Ok();
  });
  // Each button above the Exit button slides down one place: button 1 goes from 0 to 1 and button
  // 23 from 22 to 23, while the Exit button takes 0.
  std::array<int, 24> expected{};
  for (int n = 1; n <= 23; ++n)
    expected[n - 1] = n;
  expected[23] = 0;
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(TabPositions(), expected);

  // The keyboard follows: Tab from the Exit button visits the visible buttons
  // 1 to 23 in order and comes back.
  std::vector<HWND> keyboard = {launcher_->EntryButton(24).EnsureWindow()};
  for (int n = 1; n <= 23; ++n)
    if (n != 5) keyboard.push_back(launcher_->EntryButton(n).EnsureWindow());
  EXPECT_EQ(TabCycle(*launcher_, launcher_->EntryButton(24).EnsureWindow()), keyboard);
  EXPECT_EQ(GetNextDlgTabItem(launcher_->EnsureWindow(), nullptr, FALSE), keyboard.front());

  // The menu file keeps the positions, and the next start restores the order.
  const TMenuModel saved = CloseAndReadBack();
  for (int n = 1; n <= 24; ++n)
    EXPECT_EQ(saved.Commands[n].TabOrder, expected[n - 1]) << n;
  // Both forms go, and their remaining messages are pumped, before Application is initialised
  // again. The second launcher then starts from the same folder, so its positions can only come
  // from the saved file.
  launcher_.reset();
  dialog_.reset();
  PumpMessages();
  Application.Initialize();
  launcher_ = std::make_unique<TForm1>(TLauncherStart{Folder() / "Vornel.exe", std::nullopt});
  EXPECT_EQ(TabPositions(), expected);
}

TEST_F(TabOrderDialog, CancelAfterMovesChangesNothing) {
  // With one stored position the live order and the model differ from the start, so the test would
  // notice Cancel copying either into the other.
  Start("[B2]\r\nTabOrder=5\r\n");
  const std::array<int, 24> positions = TabPositions();
  const std::array<int, 24> stored = Stored();
  // The first round leaves by Escape, the second by the Cancel button. The second also opens the
  // dialog again after cancelled moves.
  for (const bool byKey : {true, false}) {
    Open([&] {
      // Moves made before cancelling: the last line climbs from 23 to 13, then the first two lines
      // change places.
      Select(23);
      for (int i = 0; i < 10; ++i)
        Up();
      Select(0);
      Down();
      if (byKey)
        Cancel();
      else
        ClickAt(dialog_->CancelBtn.EnsureWindow());
    });
    EXPECT_EQ(TabPositions(), positions);
    EXPECT_EQ(Stored(), stored);
  }
}

TEST_F(TabOrderDialog, OkWithoutMovesStoresTheActualPositions) {
  // Button 2 placed at 5 at start; the others have no stored position.
  Start("[B2]\r\nTabOrder=5\r\n");
  // Button 2 leaves place 1 for place 5, so buttons 3 to 6 close the gap with n - 2 (button 3 gets
  // 1, button 6 gets 4). Button 1 and those from 7 on keep n - 1.
  std::array<int, 24> expected{};
  for (int n = 1; n <= 24; ++n)
    expected[n - 1] = n == 1 ? 0 : n == 2 ? 5 : n <= 6 ? n - 2 : n - 1;
  ASSERT_EQ(TabPositions(), expected);
  // Button 1 has no stored position yet, shown as -1. OK has to replace it with the actual place 0
  // even though nothing moved.
  EXPECT_EQ(Stored()[0], -1);

  Open([&] { ClickAt(dialog_->OKBtn.EnsureWindow()); });
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(TabPositions(), expected);
  const TMenuModel saved = CloseAndReadBack();
  for (int n = 1; n <= 24; ++n)
    EXPECT_EQ(saved.Commands[n].TabOrder, expected[n - 1]) << n;
}

TEST_F(TabOrderDialog, ButtonsSharingACaptionAllStoreItsLastLine) {
  Start("[B3]\r\nCaption=同じ\r\n[B7]\r\nCaption=同じ\r\n");
  Open([&] { Ok(); });

  const std::array<int, 24> stored = Stored();
  EXPECT_EQ(stored[2], 6);
  EXPECT_EQ(stored[6], 6);
  EXPECT_EQ(stored[3], 3);
  EXPECT_EQ(stored[4], 4);
  EXPECT_EQ(stored[5], 5);
  for (int n = 1; n <= 24; ++n)
    EXPECT_NE(stored[n - 1], 2) << n;

  // The live order: 1, 2, 4, 5, 6, 3, 7, then 8 to 23 and the Exit button.
  std::vector<HWND> expected;
  // Taking each button out and putting it back at its stored place, in button order, leads here.
  // Button 3 at 6 gives 1 2 4 5 6 7 3. Buttons 4, 5 and 6 then go to 3, 4 and 5, giving 1 2 4 5 7
  // 6 3, and button 7 at 6 gives 1 2 4 5 6 3 7.
  for (int n : {1, 2, 4, 5, 6, 3, 7})
    expected.push_back(launcher_->EntryButton(n).EnsureWindow());
  for (int n = 8; n <= 24; ++n)
    expected.push_back(launcher_->EntryButton(n).EnsureWindow());
  EXPECT_EQ(TabCycle(*launcher_, launcher_->EntryButton(1).EnsureWindow()), expected);
}

} // namespace
