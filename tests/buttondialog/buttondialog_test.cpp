// The button settings dialog on a launcher built from a menu file, driven
// through its controls from inside its modal loop.
#include "launcher_fixture.h"

#include "forms/DeBtn.h"
#include "pictures.h"
#include "pictures.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

// The menu the tests start from (code page 932).
const char* const kMenu = "[Form]\r\n"
                          "Title=ﾎﾞﾀﾝ設定の試験\r\n"
                          "[B1]\r\n"
                          "Caption=ｲﾝｽﾄｰﾙ\r\n"
                          "Command=setup.exe\r\n"
                          "Hint=最初のﾎﾞﾀﾝ\r\n"
                          "[B2]\r\n"
                          "Caption=説明書\r\n"
                          "Left=40\r\n"
                          "Top=30\r\n"
                          "Width=150\r\n"
                          "Height=30\r\n"
                          "Show=3\r\n"
                          "TabOrder=5\r\n"
                          "[B3]\r\n"
                          "Caption=ﾒﾓ帳\r\n"
                          "Command=notepad.exe\r\n"
                          "Param=readme.txt\r\n"
                          "Show=2\r\n"
                          "Exit=1\r\n"
                          "MsgFlag=1\r\n"
                          "MsgText=開きますか\r\n"
                          "[B5]\r\n"
                          "Caption=\r\n"
                          "Show=7\r\n"
                          "[B7]\r\n"
                          "Caption=七番目\r\n"
                          "IfMissing=HIDE\r\n"
                          "[B9]\r\n"
                          "Caption=九番目\r\n"
                          "[B24]\r\n"
                          "Caption=終了(&X)\r\n"
                          "Command=keep.exe\r\n"
                          "Param=p\r\n";

// A launcher built from that menu file, not shown, with its button settings
// dialog.
class LauncherWithDialog : public LauncherDialogTest<TForm3> {
protected:
  LauncherWithDialog() : LauncherDialogTest(false) {}
  // GoogleTest builds a new fixture for each test, so each starts from a launcher fresh from kMenu
  // and sees no other test's changes.
  void SetUp() override { Start(kMenu); }

  // Opens the dialog through the launcher's pop-up item; the script runs
  // inside its loop and must end it.
  void OpenDialog(TModalScript& script) { Open(launcher_->mnuButton, script); }

  // The launcher's entry n and its button.
  TCommand Entry(int n) const { return launcher_->Model().Commands[n]; }
  TControl& Button(int n) const { return launcher_->EntryButton(n); }
};

// Script steps call this when they run, not when the script is put together, so the handle is the
// one the control has at that moment.
HWND H(TWindow& window) {
  return window.EnsureWindow();
}

// Waits for the standard error box, keeps its message and closes it.
TModalScript::TStep AnswerErrorBox(std::wstring& message) {
  // The message goes into the caller's string by reference, which must therefore outlive the
  // script's run.
  return [&message] {
    HWND box = StandardDialog();
    // False means the box is not up yet and the step is to be tried again.
    if (!box) return false;
    message = MessageText(box);
    PressId(box, IDOK);
    return true;
  };
}

// What the file dialog offered: its title, its filters and the one selected.
struct TFileDialogSeen {
  std::wstring title;
  std::vector<std::wstring> filters;
  // Differs from the 0 the test expects, so a step that never ran shows up; CB_GETCURSEL also
  // gives -1 when nothing is selected.
  int selected = -1;
};

// Waits for the file dialog and chooses `file` in it (or cancels it).
TModalScript::TStep ChooseFile(const std::filesystem::path& file, TFileDialogSeen* seen = nullptr) {
  // The path is captured by value since callers pass temporaries such as x64 / L"setup.exe"; seen
  // is captured as a pointer and its target must live until the step has run.
  return [file, seen] {
    HWND dialog = StandardDialog();
    if (!dialog) return false;
    if (seen) {
      // The same buffer takes the title and each filter name. CB_GETLBTEXT is told no size, so a
      // name has to fit in 127 characters and the closing zero.
      wchar_t text[128] = {};
      GetWindowTextW(dialog, text, 128);
      seen->title = text;
      constexpr int kFilterBox = 0x470;
      HWND filters = GetDlgItem(dialog, kFilterBox);
      const int count = static_cast<int>(SendMessageW(filters, CB_GETCOUNT, 0, 0));
      for (int i = 0; i < count; ++i) {
        SendMessageW(filters, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        seen->filters.push_back(text);
      }
      seen->selected = static_cast<int>(SendMessageW(filters, CB_GETCURSEL, 0, 0));
    }
    // An empty path stands for the user's cancel: ChooseFile({}).
    if (file.empty()) {
      PressId(dialog, IDCANCEL);
    } else {
      constexpr int kFileNameBox = 0x47C, kFileNameField = 0x480;
      // The name goes to both ids, as SetDlgItemTextW does nothing but fail for a control the
      // dialog lacks; the one that is there gets it.
      SetDlgItemTextW(dialog, kFileNameBox, file.c_str());
      SetDlgItemTextW(dialog, kFileNameField, file.c_str());
      PressId(dialog, IDOK);
    }
    return true;
  };
}

TEST_F(LauncherWithDialog, OpensAtEntryOneFirstAndThenAtTheEntryShownLast) {
  TForm3& d = *dialog_;
  std::vector<std::string> lines;
  int firstLine = -1, laterLine = -1;
  std::string firstCaption, firstCommand, laterCaption;
  {
    TModalScript script;
    script
        .Do([&] {
          firstLine = d.ListBox1.ItemIndex();
          for (int i = 0; i < d.ListBox1.Count(); ++i)
            lines.push_back(d.ListBox1.Item(i));
          firstCaption = ShownText(H(d.Edit1));
          firstCommand = ShownText(H(d.Edit6));
          ChooseLine(H(d.ListBox1), 8);
        })
        .Do([&] { Click(H(d.BitBtn2)); });
    OpenDialog(script);
    EXPECT_TRUE(script.Finished()) << script.Failure();
  }
  {
    TModalScript script;
    script.Do([&] {
      laterLine = d.ListBox1.ItemIndex();
      laterCaption = ShownText(H(d.Edit1));
      Click(H(d.BitBtn2));
    });
    OpenDialog(script);
    EXPECT_TRUE(script.Finished()) << script.Failure();
  }
  std::vector<std::string> captions;
  // Entry 5's Caption= is empty in the menu, so its line is blank while it has not been visited;
  // the number comes in when the entry is shown, as the next test checks.
  for (int n = 1; n <= kCommandCount; ++n)
    captions.push_back(n == 5 ? "" : Entry(n).Caption);
  EXPECT_EQ(lines, captions);
  EXPECT_EQ(firstLine, 0);
  EXPECT_EQ(firstCaption, "ｲﾝｽﾄｰﾙ");
  EXPECT_EQ(firstCommand, "setup.exe");
  EXPECT_EQ(laterLine, 8);
  EXPECT_EQ(laterCaption, "九番目");
}

TEST_F(LauncherWithDialog, AnEmptyCaptionBecomesTheEntryNumberInFieldListAndEntry) {
  TForm3& d = *dialog_;
  std::string field7, line7, field5, line5;
  int selected = -1;
  TModalScript script;
  script
      .Do([&] {
        ChooseLine(H(d.ListBox1), 6);
        EraseText(H(d.Edit1));
        field7 = ShownText(H(d.Edit1));
        line7 = d.ListBox1.Item(6);
        // A Windows list box cannot change a line's text in place; replacing the line drops the
        // selection, which has to be set again for this to be 6.
        selected = d.ListBox1.ItemIndex();
        // Entry 5's caption is empty in the menu file.
        ChooseLine(H(d.ListBox1), 4);
        field5 = ShownText(H(d.Edit1));
        line5 = d.ListBox1.Item(4);
      })
      .Do([&] { Click(H(d.BitBtn1)); });
  OpenDialog(script);
  EXPECT_TRUE(script.Finished()) << script.Failure();
  EXPECT_EQ(field7, "7");
  EXPECT_EQ(line7, "7");
  EXPECT_EQ(selected, 6);
  EXPECT_EQ(field5, "5");
  EXPECT_EQ(line5, "5");
  // After OK the numbers are in the model and on the launcher's buttons, for entry 7 that was
  // emptied by hand and entry 5 that was only visited.
  EXPECT_EQ(Entry(7).Caption, "7");
  EXPECT_EQ(Entry(5).Caption, "5");
  EXPECT_EQ(Button(7).Caption(), "7");
  EXPECT_EQ(Button(5).Caption(), "5");
}

TEST_F(LauncherWithDialog, TheExitEntryShowsTheFixedCommandAndLocksTheCommandControls) {
  TForm3& d = *dialog_;
  const std::vector<TControl*> locked = {&d.Edit6,   &d.Edit7,  &d.Edit9, &d.RadioGroup1,
                                         &d.Button1, &d.CBExit, &d.CBMsg};
  const std::vector<TControl*> editable = {&d.Edit1, &d.Edit2,  &d.Edit3, &d.Edit4,
                                           &d.Edit5, &d.CBShow, &d.Edit8};
  auto enabled = [](const std::vector<TControl*>& controls) {
    std::vector<bool> states;
    for (TControl* control : controls)
      states.push_back(IsWindowEnabled(control->EnsureWindow()) != FALSE);
    return states;
  };
  std::vector<bool> lockedAt3, lockedAt24, editableAt24, lockedBackAt3;
  std::string command24, param24, commandBackAt3;
  TModalScript script;
  script
      .Do([&] {
        ChooseLine(H(d.ListBox1), 2);
        lockedAt3 = enabled(locked);
        ChooseLine(H(d.ListBox1), 23);
        lockedAt24 = enabled(locked);
        editableAt24 = enabled(editable);
        command24 = ShownText(H(d.Edit6));
        param24 = ShownText(H(d.Edit7));
        // Back to an ordinary entry, to show that the lock is lifted and that the fixed text of
        // entry 24 has not run over into entry 3.
        ChooseLine(H(d.ListBox1), 2);
        lockedBackAt3 = enabled(locked);
        commandBackAt3 = ShownText(H(d.Edit6));
        ChooseLine(H(d.ListBox1), 23);
        // CBShow stays usable on the exit entry, and the click must arrive in the model and at the
        // button: both end up not visible.
        Click(H(d.CBShow));
      })
      .Do([&] { Click(H(d.BitBtn1)); });
  OpenDialog(script);
  EXPECT_TRUE(script.Finished()) << script.Failure();
  const std::vector<bool> all(7, true), none(7, false);
  EXPECT_EQ(lockedAt3, all);
  EXPECT_EQ(lockedAt24, none);
  EXPECT_EQ(editableAt24, all);
  EXPECT_EQ(lockedBackAt3, all);
  EXPECT_EQ(command24, "終了ｺﾏﾝﾄﾞ");
  EXPECT_EQ(param24, "");
  EXPECT_EQ(commandBackAt3, "notepad.exe");
  // The field's text went into the entry and back to the launcher.
  EXPECT_EQ(Entry(24).Command, "終了ｺﾏﾝﾄﾞ");
  EXPECT_EQ(Entry(24).Param, "");
  EXPECT_FALSE(Entry(24).Visible);
  EXPECT_FALSE(Button(24).Visible());
  EXPECT_EQ(Entry(24).Caption, "終了(&X)");
  EXPECT_EQ(Entry(3).Command, "notepad.exe");
  EXPECT_EQ(Entry(3).Param, "readme.txt");
}

// The counterpart of the test above: there the field changed from another entry's command to the
// fixed text, which stored it and cleared Param. Here nothing changes in the field, so OK leaves
// keep.exe and p.
TEST_F(LauncherWithDialog, ReopenedAtTheExitEntryWithTheFixedTextShownItsCommandStays) {
  TForm3& d = *dialog_;
  std::string shown;
  {
    TModalScript script;
    script.Do([&] { ChooseLine(H(d.ListBox1), 23); }).Do([&] { Click(H(d.BitBtn2)); });
    OpenDialog(script);
    EXPECT_TRUE(script.Finished()) << script.Failure();
  }
  EXPECT_EQ(Entry(24).Command, "keep.exe");
  {
    TModalScript script;
    script.Do([&] {
      shown = ShownText(H(d.Edit6));
      Click(H(d.BitBtn1));
    });
    OpenDialog(script);
    EXPECT_TRUE(script.Finished()) << script.Failure();
  }
  // The field already held the fixed text: no change, nothing stored.
  EXPECT_EQ(shown, "終了ｺﾏﾝﾄﾞ");
  EXPECT_EQ(Entry(24).Command, "keep.exe");
  EXPECT_EQ(Entry(24).Param, "p");
}

TEST_F(LauncherWithDialog, NumbersOutsideTheStepRangeAreStoredAsTyped) {
  TForm3& d = *dialog_;
  std::wstring error;
  TModalScript script;
  script
      .Do([&] {
        ChooseLine(H(d.ListBox1), 1);
        TypeText(H(d.Edit4), L"2000");
        // "-" alone is no number yet: the error box comes up in between.
        TypeText(H(d.Edit2), L"-5");
      })
      .Then(AnswerErrorBox(error))
      .Do([&] { Click(H(d.BitBtn1)); });
  OpenDialog(script);
  EXPECT_TRUE(script.Finished()) << script.Failure();
  EXPECT_EQ(error, L"'-' は整数ではありません.");
  // Both numbers reach the entry and the button unclipped: 2000 is past the width's last step,
  // 1000, and -5 below the left position's first, 0.
  EXPECT_EQ(Entry(2).Width, 2000);
  EXPECT_EQ(Entry(2).Left, -5);
  EXPECT_EQ(Button(2).Width(), 2000);
  EXPECT_EQ(Button(2).Left(), -5);
}

TEST_F(LauncherWithDialog, AnEmptiedNumberFieldReportsTheErrorAndTheEntryKeepsItsNumber) {
  TForm3& d = *dialog_;
  // Member pointers pair each edit box with the number it feeds, so one loop serves the four:
  // d.*field is the box, Entry(2).*number the value.
  struct TField {
    TEdit TForm3::*field;
    std::int32_t TCommand::*number;
  };
  const TField fields[] = {{&TForm3::Edit2, &TCommand::Left},
                           {&TForm3::Edit3, &TCommand::Top},
                           {&TForm3::Edit4, &TCommand::Width},
                           {&TForm3::Edit5, &TCommand::Height}};
  const TCommand before = Entry(2);
  // Given their full size at once, because the steps keep references to the elements and growing
  // the vector would leave them dangling.
  std::vector<std::wstring> errors(std::size(fields));
  // The expected text is empty, so "?" tells a field that was read as empty from a step that never
  // ran.
  std::vector<std::string> texts(std::size(fields), "?");
  std::vector<bool> open(std::size(fields));
  TModalScript script;
  script.Do([&] { ChooseLine(H(d.ListBox1), 1); });
  // The steps run after this loop is over. So i is captured by value, while field, itself a
  // reference, leads to the dialog's own edit box.
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    TEdit& field = d.*fields[i].field;
    script.Do([&field] { EraseText(H(field)); }).Then(AnswerErrorBox(errors[i])).Do([&, i] {
      texts[i] = ShownText(H(field));
      open[i] = IsWindowVisible(H(d)) != FALSE;
    });
  }
  script.Do([&] { Click(H(d.BitBtn1)); });
  OpenDialog(script);
  EXPECT_TRUE(script.Finished()) << script.Failure();
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(errors[i], L"'' は整数ではありません.");
    EXPECT_EQ(texts[i], "");
    EXPECT_TRUE(open[i]);
    // After OK with four empty fields the numbers are still those of the menu: 40, 30, 150 and 30.
    EXPECT_EQ(Entry(2).*fields[i].number, before.*fields[i].number);
  }
}

TEST_F(LauncherWithDialog, ShowCodesSelectTheirItemsAndOtherCodesLeaveTheSelection) {
  TForm3& d = *dialog_;
  // Code 1 is item 0, 3 is item 1 and 2 is item 2, so code and item order differ. No item stands
  // for 7: entry 5 is visited after each of the others and shows the item left by it, 1, then 2,
  // then 0.
  struct TVisit {
    int line;
    int item; // the radio group's selection once the entry is shown
  };
  // Entry 1 holds 1, entry 2 holds 3, entry 3 holds 2, entry 5 holds 7.
  const TVisit visits[] = {{1, 1}, {4, 1}, {2, 2}, {4, 2}, {0, 0}, {4, 0}};
  std::vector<int> items;
  TModalScript script;
  script
      .Do([&] {
        for (const TVisit& visit : visits) {
          ChooseLine(H(d.ListBox1), visit.line);
          items.push_back(d.RadioGroup1.ItemIndex());
        }
        // The user's picks on entries that held other codes.
        ChooseLine(H(d.ListBox1), 5);
        Click(ChildWithText(H(d.RadioGroup1), L"最小化表示"));
        ChooseLine(H(d.ListBox1), 7);
        Click(ChildWithText(H(d.RadioGroup1), L"最大化表示"));
        ChooseLine(H(d.ListBox1), 8);
        // Two picks on one entry, maximised then normal: the last one counts, so entry 9 ends with
        // 1. The first also makes the second a real change if normal was selected already.
        Click(ChildWithText(H(d.RadioGroup1), L"最大化表示"));
        Click(ChildWithText(H(d.RadioGroup1), L"通常表示"));
      })
      .Do([&] { Click(H(d.BitBtn1)); });
  OpenDialog(script);
  EXPECT_TRUE(script.Finished()) << script.Failure();
  std::vector<int> expected;
  for (const TVisit& visit : visits)
    expected.push_back(visit.item);
  EXPECT_EQ(items, expected);
  // Visited three times with three different items selected, the entry keeps 7: showing an entry
  // stores nothing.
  EXPECT_EQ(Entry(5).Show, 7);
  EXPECT_EQ(Entry(2).Show, 3);
  EXPECT_EQ(Entry(3).Show, 2);
  EXPECT_EQ(Entry(6).Show, 2);
  EXPECT_EQ(Entry(8).Show, 3);
  EXPECT_EQ(Entry(9).Show, 1);
}

TEST_F(LauncherWithDialog, StepButtonsMoveByOneWithinTheirRangeAndWriteNoSeparator) {
  TForm3& d = *dialog_;
  struct TCase {
    TEdit TForm3::*field;
    std::int32_t TCommand::*number;
    const wchar_t* typed;
    UINT key;
    std::int32_t stepped;
  };
  // Each range is met at an edge: the width runs from 1 to 1000, left from 0 to 1280, top and
  // height end at 1024. At the edge a step changes nothing; 1001, typed past it, steps down to
  // 1000.
  const TCase cases[] = {
      {&TForm3::Edit4, &TCommand::Width, L"999", VK_UP, 1000},
      {&TForm3::Edit4, &TCommand::Width, L"1001", VK_DOWN, 1000},
      {&TForm3::Edit4, &TCommand::Width, L"1", VK_DOWN, 1},
      {&TForm3::Edit2, &TCommand::Left, L"1280", VK_UP, 1280},
      {&TForm3::Edit2, &TCommand::Left, L"0", VK_DOWN, 0},
      {&TForm3::Edit3, &TCommand::Top, L"1024", VK_UP, 1024},
      {&TForm3::Edit3, &TCommand::Top, L"5", VK_DOWN, 4},
      {&TForm3::Edit5, &TCommand::Height, L"1023", VK_UP, 1024},
  };
  // Each case on an entry of its own, from entry 10 on.
  constexpr int kFirstEntry = 10;
  std::vector<std::string> shown;
  TModalScript script;
  script.Do([&] {
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      TEdit& field = d.*cases[i].field;
      ChooseLine(H(d.ListBox1), kFirstEntry - 1 + static_cast<int>(i));
      TypeText(H(field), cases[i].typed);
      SendKey(H(field), cases[i].key);
      shown.push_back(ShownText(H(field)));
    }
  });
  script.Do([&] { Click(H(d.BitBtn1)); });
  OpenDialog(script);
  EXPECT_TRUE(script.Finished()) << script.Failure();
  ASSERT_EQ(shown.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    // to_string writes 1000 without a thousands separator, and the field has to match it.
    EXPECT_EQ(shown[i], std::to_string(cases[i].stepped));
    EXPECT_EQ(Entry(kFirstEntry + static_cast<int>(i)).*cases[i].number, cases[i].stepped);
  }
}

TEST_F(LauncherWithDialog, CancelAfterManyChangesLeavesTheLauncherUntouched) {
  TForm3& d = *dialog_;
  const std::filesystem::path tool = Folder() / "tool.exe";
  WriteBytes(tool, "MZ");
  // The cancel button, the Escape key and the close box: three routes that must all drop the
  // changes. They run one after the other on the same launcher, and the state to compare with is
  // taken anew for each.
  enum TWay { kCancelButton, kEscape, kCloseBox };
  for (TWay way : {kCancelButton, kEscape, kCloseBox}) {
    SCOPED_TRACE(way);
    const TCommands before = launcher_->Model().Commands;
    std::vector<std::string> captions;
    // The captions are kept apart from the model because a button changed on the spot would not
    // show in Commands.
    for (int n = 1; n <= kCommandCount; ++n)
      captions.push_back(Button(n).Caption());
    TModalScript script;
    script
        .Do([&] {
          ChooseLine(H(d.ListBox1), 2);
          TypeText(H(d.Edit1), L"変更");
          TypeText(H(d.Edit4), L"300");
          TypeText(H(d.Edit7), L"-q");
          TypeText(H(d.Edit9), L"よろしいですか");
          TypeText(H(d.Edit8), L"ﾋﾝﾄ");
          Click(H(d.CBShow));
          Click(H(d.CBExit));
          Click(H(d.CBMsg));
          Click(ChildWithText(H(d.RadioGroup1), L"通常表示"));
          Click(H(d.Button1));
        })
        .Then(ChooseFile(tool))
        .Do([&] {
          ChooseLine(H(d.ListBox1), 23);
          // The height of the exit entry can be edited, so a step there is a change like the
          // others. Emptying entry 7's caption afterwards adds the automatic number to what has to
          // be undone.
          SendKey(H(d.Edit5), VK_UP);
          ChooseLine(H(d.ListBox1), 6);
          EraseText(H(d.Edit1));
        })
        .Do([&] {
          switch (way) {
          case kCancelButton:
            Click(H(d.BitBtn2));
            break;
          case kEscape:
            // Posted, so that it comes through the modal loop's queue as a real key press does; a
            // sent message would go straight to the window procedure. Without a focused window the
            // list box gets it. The 1 is the repeat count.
            PostMessageW(GetFocus() ? GetFocus() : H(d.ListBox1), WM_KEYDOWN, VK_ESCAPE, 1);
            break;
          case kCloseBox:
            // What the close box itself sends; posted, so the step returns before the dialog
            // closes.
            PostMessageW(H(d), WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
          }
        });
    OpenDialog(script);
    EXPECT_TRUE(script.Finished()) << script.Failure();
    EXPECT_FALSE(IsWindowVisible(H(d)));
    EXPECT_TRUE(launcher_->Model().Commands == before);
    for (int n = 1; n <= kCommandCount; ++n)
      EXPECT_EQ(Button(n).Caption(), captions[static_cast<std::size_t>(n - 1)]) << n;
  }
}

TEST_F(LauncherWithDialog, OkAppliesEveryChangeToTheButtonsAndTheMenuFileAtClose) {
  TForm3& d = *dialog_;
  TModalScript script;
  script
      .Do([&] {
        ChooseLine(H(d.ListBox1), 2);
        TypeText(H(d.Edit1), L"新しいﾎﾞﾀﾝ");
        TypeText(H(d.Edit2), L"10");
        TypeText(H(d.Edit3), L"20");
        TypeText(H(d.Edit4), L"100");
        TypeText(H(d.Edit5), L"40");
        SendKey(H(d.Edit5), VK_UP);
        TypeText(H(d.Edit6), L".\\bin\\calc.exe");
        TypeText(H(d.Edit7), L"/x");
        TypeText(H(d.Edit8), L"電卓");
        TypeText(H(d.Edit9), L"起動しますか");
        // Clicks turn the box over: entry 3 starts visible and with Exit=1, so both end up false.
        // Its MsgFlag=1 is left alone and stays true.
        Click(H(d.CBShow));
        Click(H(d.CBExit));
        Click(ChildWithText(H(d.RadioGroup1), L"最大化表示"));
        ChooseLine(H(d.ListBox1), 0);
        Click(H(d.CBMsg));
      })
      .Do([&] { Click(H(d.BitBtn1)); });
  // The script is only put together so far and runs in OpenDialog, so this is still entry 1 from
  // the menu file.
  const TCommand entry1Before = Entry(1);
  OpenDialog(script);
  EXPECT_TRUE(script.Finished()) << script.Failure();

  TCommand expected3 = Entry(3); // keeps TabOrder
  expected3.Caption = "新しいﾎﾞﾀﾝ";
  expected3.Left = 10;
  expected3.Top = 20;
  expected3.Width = 100;
  expected3.Height = 41;
  expected3.Command = ".\\bin\\calc.exe";
  expected3.Param = "/x";
  expected3.Hint = "電卓";
  expected3.MsgText = "起動しますか";
  expected3.Visible = false;
  expected3.Exit = false;
  expected3.MsgFlag = true;
  expected3.Show = 3;
  // Built from the entry before the dialog: one click on CBMsg may change that flag and nothing
  // else.
  TCommand expected1 = entry1Before;
  expected1.MsgFlag = true;
  EXPECT_EQ(Entry(3), expected3);
  EXPECT_EQ(Entry(1), expected1);
  EXPECT_EQ(Button(3).Caption(), "新しいﾎﾞﾀﾝ");
  EXPECT_EQ(Button(3).Left(), 10);
  EXPECT_EQ(Button(3).Top(), 20);
  EXPECT_EQ(Button(3).Width(), 100);
  EXPECT_EQ(Button(3).Height(), 41);
  EXPECT_FALSE(Button(3).Visible());
  EXPECT_EQ(Button(3).Hint(), "電卓");

  // Copied before the launcher is closed; the file written at close must read back as the same
  // entries, all of them, not just the two edited.
  const TCommands shown = launcher_->Model().Commands;
  const TMenuModel saved = CloseAndReadBack();
  for (int n = 1; n <= kCommandCount; ++n)
    EXPECT_EQ(saved.Commands[n], shown[n]) << n;
}

TEST_F(LauncherWithDialog, BrowsingStoresAProgramRelativePathAndStartsWhereItEnded) {
  TForm3& d = *dialog_;
  // The launcher's program folder is the test's folder.
  const std::filesystem::path program = launcher_->ProgramFolder().native();
  const std::filesystem::path below = Folder() / L"ツール";
  // A sibling whose name begins with the whole name of the program folder, such as menu and
  // menu-other. A test for "inside" that compares only the beginnings of the paths, without the
  // separator, would take it for a folder below.
  const std::filesystem::path elsewhere =
      Folder().parent_path() / (Folder().filename().native() + L"-other");
  std::filesystem::create_directories(below);
  std::filesystem::create_directories(elsewhere);
  const std::filesystem::path inside = below / "setup.exe";
  const std::filesystem::path outside = elsewhere / "other.exe";
  WriteBytes(inside, "MZ");
  WriteBytes(outside, "MZ");
  std::filesystem::path startDir, afterInside, afterOutside, afterCancel;
  std::string fieldInside, fieldOutside, fieldCancel;
  TFileDialogSeen seen;
  TModalScript script;
  script
      .Do([&] {
        // Before the first browse the file dialog is set to the program folder; after each choice
        // it is to start in the folder of the file chosen.
        startDir = d.OpenDialog1.InitialDir.native();
        Click(H(d.Button1));
      })
      .Then(ChooseFile(inside, &seen))
      .Do([&] {
        fieldInside = ShownText(H(d.Edit6));
        afterInside = d.OpenDialog1.InitialDir.native();
        Click(H(d.Button1));
      })
      .Then(ChooseFile(outside))
      .Do([&] {
        fieldOutside = ShownText(H(d.Edit6));
        afterOutside = d.OpenDialog1.InitialDir.native();
        Click(H(d.Button1));
      })
      .Then(ChooseFile({}))
      .Do([&] {
        fieldCancel = ShownText(H(d.Edit6));
        afterCancel = d.OpenDialog1.InitialDir.native();
        Click(H(d.BitBtn1));
      });
  OpenDialog(script);
  EXPECT_TRUE(script.Finished()) << script.Failure();

  EXPECT_EQ(seen.title, L"起動するﾌｧｲﾙの選択");
  const std::vector<std::wstring> filters = {L"実行ﾌｧｲﾙ (*.exe)", L"ﾃｷｽﾄﾌｧｲﾙ (*.txt)",
                                             L"HTMLﾌｧｲﾙ (*.html;*.htm)", L"ﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ (*.bmp)",
                                             L"すべてのﾌｧｲﾙ (*.*)"};
  EXPECT_EQ(seen.filters, filters);
  EXPECT_EQ(seen.selected, 0);
  EXPECT_EQ(startDir, program);
  EXPECT_EQ(fieldInside, PathToText(L".\\ツール\\setup.exe"));
  // Joining an empty name adds the closing separator, which InitialDir carries and which path
  // comparison tells apart from a path without it.
  EXPECT_EQ(afterInside, below / "");
  EXPECT_EQ(TextToPath(fieldOutside), outside);
  EXPECT_EQ(afterOutside, elsewhere / "");
  EXPECT_EQ(fieldCancel, fieldOutside);
  EXPECT_EQ(afterCancel, afterOutside);
  EXPECT_EQ(TextToPath(Entry(1).Command), outside);
  // It lies beside the test's folder, not in it, so it is removed here. The checks above are
  // EXPECTs, which do not leave the test, so this runs even when one fails.
  std::filesystem::remove_all(elsewhere);
}

// Every browse button's file dialog belongs to the dialog, not to the
// launcher or to no window.
TEST_F(LauncherWithDialog, EveryFileDialogBelongsToTheDialog) {
  TForm3& d = *dialog_;
  TButton* const browsers[] = {&d.Button1, &d.Button2, &d.Button3,
                               &d.Button4, &d.Button5, &d.Button6};
  std::vector<HWND> owners;
  TModalScript script;
  script.Do([&] {
    Click(H(d.BtnMore));
    ChooseLine(H(d.ListBox1), 2);
  });
  // browse is captured by value, as the loop variable is gone when the step runs. The second
  // function gets the window that StandardDialog found.
  for (TButton* browse : browsers)
    script.Do([browse] { Click(H(*browse)); }).Then(StandardDialog, [&](HWND files) {
      owners.push_back(GetWindow(files, GW_OWNER));
      PressId(files, IDCANCEL);
    });
  script.Do([&] { Click(H(d.BitBtn2)); });
  OpenDialog(script);
  EXPECT_TRUE(script.Finished()) << script.Failure();
  EXPECT_EQ(owners, std::vector<HWND>(std::size(browsers), H(d)));
}

TEST_F(LauncherWithDialog, TheDialogStandsWhereItsDesignPutsIt) {
  TForm3& d = *dialog_;
  struct TPlace {
    TControl* control;
    RECT rect;
  };
  const TPlace places[] = {
      {&d.ListBox1, {16, 16, 153, 385}},      {&d.GroupBox2, {160, 16, 465, 177}},
      {&d.RadioGroup1, {160, 184, 465, 225}}, {&d.GroupBox1, {160, 232, 465, 385}},
      {&d.BitBtn1, {312, 392, 387, 417}},     {&d.BitBtn2, {392, 392, 467, 417}},
  };
  std::vector<RECT> rects;
  RECT client{}, window{};
  std::wstring caption;
  std::vector<std::wstring> captions;
  TModalScript script;
  script.Do([&] {
    GetClientRect(H(d), &client);
    GetWindowRect(H(d), &window);
    for (const TPlace& place : places) {
      RECT r{};
      GetWindowRect(H(*place.control), &r);
      // From screen coordinates to the dialog's client area; a RECT is two POINTs in a row, hence
      // the 2.
      MapWindowPoints(nullptr, H(d), reinterpret_cast<POINT*>(&r), 2);
      rects.push_back(r);
    }
    wchar_t text[64] = {};
    GetWindowTextW(H(d), text, 64);
    caption = text;
    // The order here is that of the expected captions below; the two lists change together.
    for (TControl* c : std::initializer_list<TControl*>{
             &d.GroupBox2, &d.Label6, &d.CBExit, &d.CBMsg, &d.Label8, &d.RadioGroup1, &d.GroupBox1,
             &d.Label1, &d.Label2, &d.Label3, &d.Label4, &d.Label5, &d.CBShow, &d.Label7,
             &d.BitBtn1, &d.BitBtn2}) {
      GetWindowTextW(H(*c), text, 64);
      captions.push_back(text);
    }
    Click(H(d.BitBtn2));
  });
  OpenDialog(script);
  EXPECT_TRUE(script.Finished()) << script.Failure();
  EXPECT_EQ(caption, L"各ﾎﾞﾀﾝの設定");
  EXPECT_EQ(client.right, 482);
  EXPECT_EQ(client.bottom, 432);
  // Centred on the screen.
  EXPECT_NEAR((window.left + window.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((window.top + window.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
  const LONG style = GetWindowLongW(H(d), GWL_STYLE);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  for (std::size_t i = 0; i < std::size(places); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rects[i].left, places[i].rect.left);
    EXPECT_EQ(rects[i].top, places[i].rect.top);
    EXPECT_EQ(rects[i].right, places[i].rect.right);
    EXPECT_EQ(rects[i].bottom, places[i].rect.bottom);
  }
  const std::vector<std::wstring> expected = {L"起動 ｺﾏﾝﾄﾞ or ﾌｧｲﾙ",
                                              L"ﾊﾟﾗﾒｰﾀ：",
                                              L"ｺﾏﾝﾄﾞ実行後VORNEL.EXEを終了",
                                              L"ｺﾏﾝﾄﾞ実行前にﾒｯｾｰｼﾞを表示",
                                              L"ﾒｯｾｰｼﾞ：",
                                              L"起動時の表示状態",
                                              L"ﾎﾞﾀﾝの設定",
                                              L"ｷｬﾌﾟｼｮﾝ：",
                                              L"左位置：",
                                              L"上位置：",
                                              L"幅：",
                                              L"高さ：",
                                              L"表示する",
                                              L"ﾂｰﾙﾁｯﾌﾟ",
                                              L"OK",
                                              L"ｷｬﾝｾﾙ"};
  EXPECT_EQ(captions, expected);
  // Windows takes a negative font height as the height of the characters without the internal
  // leading: 12 pixels here.
  EXPECT_EQ(d.Font().Height(), -12);
}

TEST_F(LauncherWithDialog, TheExtensionOpensBesideTodaysFieldsAndEditsTheLaunchSettings) {
  TForm3& d = *dialog_;
  const std::filesystem::path x64 = Folder() / L"x64";
  std::filesystem::create_directories(x64);
  WriteBytes(x64 / L"setup.exe", "MZ");
  WriteBytes(x64 / L"readme.txt", "x");
  const std::vector<TControl*> today = {&d.ListBox1,  &d.GroupBox2, &d.RadioGroup1,
                                        &d.GroupBox1, &d.BitBtn1,   &d.BitBtn2};
  // Each rectangle becomes a vector of four numbers because RECT has no comparison of its own, and
  // the open and closed lists are compared whole.
  const auto rects = [&] {
    std::vector<std::vector<LONG>> out;
    for (TControl* c : today) {
      RECT r{};
      GetWindowRect(H(*c), &r);
      MapWindowPoints(nullptr, H(d), reinterpret_cast<POINT*>(&r), 2);
      out.push_back({r.left, r.top, r.right, r.bottom});
    }
    return out;
  };
  const auto clientWidth = [&] {
    RECT client{};
    GetClientRect(H(d), &client);
    return client.right;
  };
  std::vector<std::vector<LONG>> closedRects, openRects;
  LONG closedWidth = 0, openWidth = 0, closedAgainWidth = 0;
  // Each flag starts as the opposite of what is expected, so a step that never ran fails the test.
  bool shownClosed = true, shownOpen = false, shownClosedAgain = true;
  std::wstring openCaption;
  int item5 = -1, item7 = -1;
  std::vector<bool> enabledAt24, enabledAt3;
  // The extension's controls that the exit entry disables, unlike the icon field and its browse
  // button in the next test.
  const std::vector<TControl*> commandOnly = {&d.Edit10,  &d.Edit11,     &d.Edit12,  &d.Edit13,
                                              &d.Edit14,  &d.Button2,    &d.Button3, &d.Button4,
                                              &d.Button5, &d.RadioGroup2};
  const auto enabled = [&] {
    std::vector<bool> states;
    for (TControl* c : commandOnly)
      states.push_back(IsWindowEnabled(H(*c)) != FALSE);
    return states;
  };
  std::string browsed64, browsedFolder;
  TModalScript script;
  script
      .Do([&] {
        closedWidth = clientWidth();
        closedRects = rects();
        // Closed means neither group is visible, open means both are, hence || here and && below.
        shownClosed = IsWindowVisible(H(d.GroupBox3)) || IsWindowVisible(H(d.RadioGroup2));
        Click(H(d.BtnMore));
        openWidth = clientWidth();
        openRects = rects();
        shownOpen = IsWindowVisible(H(d.GroupBox3)) && IsWindowVisible(H(d.RadioGroup2));
        openCaption = WindowText(H(d.BtnMore));
        // A word the file spells its own way, and none: shown, and left alone.
        ChooseLine(H(d.ListBox1), 6);
        item7 = d.RadioGroup2.ItemIndex();
        ChooseLine(H(d.ListBox1), 4);
        item5 = d.RadioGroup2.ItemIndex();
        ChooseLine(H(d.ListBox1), 23);
        enabledAt24 = enabled();
        ChooseLine(H(d.ListBox1), 2);
        enabledAt3 = enabled();
        TypeText(H(d.Edit11), L".\\arm64\\setup.exe");
        TypeText(H(d.Edit12), L".\\viewer.exe");
        TypeText(H(d.Edit14), L"runas");
        Click(ChildWithText(H(d.RadioGroup2), L"隠す"));
        Click(ChildWithText(H(d.RadioGroup2), L"無効にする"));
        Click(H(d.Button2));
      })
      .Then(ChooseFile(x64 / L"setup.exe"))
      .Do([&] {
        browsed64 = ShownText(H(d.Edit10));
        // This button takes a folder by way of a file in it: readme.txt is chosen, and .\x64 is
        // stored without the file's name.
        Click(H(d.Button5));
      })
      .Then(ChooseFile(x64 / L"readme.txt"))
      .Do([&] {
        browsedFolder = ShownText(H(d.Edit13));
        Click(H(d.BtnMore));
        closedAgainWidth = clientWidth();
        shownClosedAgain = IsWindowVisible(H(d.GroupBox3)) != FALSE;
        Click(H(d.BitBtn1));
      });
  OpenDialog(script);
  EXPECT_TRUE(script.Finished()) << script.Failure();
  // Closed, the dialog is as it always was; open, today's fields stay put.
  EXPECT_EQ(closedWidth, 482);
  EXPECT_FALSE(shownClosed);
  EXPECT_EQ(openWidth, 794);
  EXPECT_TRUE(shownOpen);
  // The dialog grows to the right, from 482 to 794, and the fields keep their places in the client
  // area.
  EXPECT_EQ(openRects, closedRects);
  EXPECT_EQ(openCaption, L"<< 詳細");
  EXPECT_EQ(closedAgainWidth, 482);
  EXPECT_FALSE(shownClosedAgain);
  EXPECT_EQ(item7, 2);
  EXPECT_EQ(item5, 0);
  EXPECT_EQ(enabledAt24, std::vector<bool>(commandOnly.size(), false));
  EXPECT_EQ(enabledAt3, std::vector<bool>(commandOnly.size(), true));
  EXPECT_EQ(browsed64, ".\\x64\\setup.exe");
  EXPECT_EQ(browsedFolder, ".\\x64");
  const TCommand e3 = Entry(3);
  EXPECT_EQ(e3.Command64, ".\\x64\\setup.exe");
  EXPECT_EQ(e3.CommandArm64, ".\\arm64\\setup.exe");
  EXPECT_EQ(e3.Fallback, ".\\viewer.exe");
  EXPECT_EQ(e3.Directory, ".\\x64");
  EXPECT_EQ(e3.Verb, "runas");
  EXPECT_EQ(e3.IfMissing, "disable");
  // Shown as item 2, yet still in the menu's capitals, because a visit does not write the word
  // back.
  EXPECT_EQ(Entry(7).IfMissing, "HIDE");
  EXPECT_EQ(Entry(5).IfMissing, "");
  // The 64-bit target exists, so the button stays enabled on this machine.
  EXPECT_TRUE(IsWindowEnabled(H(Button(3))));
}

TEST_F(LauncherWithDialog, TheButtonIconIsBrowsedForAndSavedForTheExitButtonToo) {
  TForm3& d = *dialog_;
  std::filesystem::create_directories(Folder() / L"pictures");
  // Copied below the program folder, which gives the stored path its short form
  // .\pictures\exit.png.
  std::filesystem::copy_file(TestPicture(L"icon.png"), Folder() / L"pictures" / L"exit.png");
  bool fieldsShown = false, enabledAtExit = false;
  TModalScript script;
  script
      .Do([&] {
        Click(H(d.BtnMore));
        fieldsShown = IsWindowVisible(H(d.Edit15)) && IsWindowVisible(H(d.Button6));
        ChooseLine(H(d.ListBox1), 23);
        // The exit entry keeps these two enabled, since its button too can show an icon.
        enabledAtExit = IsWindowEnabled(H(d.Edit15)) && IsWindowEnabled(H(d.Button6));
        Click(H(d.Button6));
      })
      .Then(ChooseFile(Folder() / L"pictures" / L"exit.png"))
      .Do([&] {
        ChooseLine(H(d.ListBox1), 1);
        TypeText(H(d.Edit15), L"*");
        Click(H(d.BitBtn1));
      });
  OpenDialog(script);
  EXPECT_TRUE(script.Finished()) << script.Failure();
  EXPECT_TRUE(fieldsShown);
  EXPECT_TRUE(enabledAtExit);
  EXPECT_EQ(Entry(24).Icon, ".\\pictures\\exit.png");
  EXPECT_EQ(Entry(2).Icon, "*");
  // Shown at once, and written to the menu file at close.
  EXPECT_NE(SendMessageW(H(Button(24)), BM_GETIMAGE, IMAGE_ICON, 0), 0);
  const TMenuModel saved = CloseAndReadBack();
  EXPECT_EQ(saved.Commands[24].Icon, ".\\pictures\\exit.png");
  EXPECT_EQ(saved.Commands[2].Icon, "*");
  EXPECT_EQ(saved.Commands[3].Icon, "");
}

} // namespace
