// The About box on a launcher built from a menu file, opened through the
// launcher's pop-up item and driven from inside its modal loop.
#include "form_readers.h"
#include "launcher_fixture.h"

#include "forms/UAbout.h"
#include "core/aboutmem.h"

#include <commctrl.h>

#include <cstdint>
#include <string>

namespace {

// The page tests compare the memo's text with this whole string, line ends included, so any change
// here changes what they expect.
const char* const kMenu = "[Form]\r\nTitle=ﾊﾞｰｼﾞｮﾝの試験\r\n[B1]\r\nCaption=ｲﾝｽﾄｰﾙ\r\n";

// 64-bit, because 6 * GiB below is 6,442,450,944 and does not fit in 32 bits.
constexpr std::uint64_t MiB = 1024 * 1024, GiB = 1024 * MiB;

// On a shown launcher, as the program shows it.
class AboutBoxTest : public LauncherDialogTest<TAboutBox> {
protected:
  AboutBoxTest() : LauncherDialogTest(true) {}
  void Open(std::function<void()> action) { OpenWhenShown(launcher_->About1, std::move(action)); }
  // The key is posted, not sent: the box's loop takes it after the action has returned, so the
  // action can finish its work first.
  void Ok() { PostKey(dialog_->OKButton.EnsureWindow(), VK_RETURN); }
};

// Checks the dialog as created, without opening it: positions, sizes, texts, colours and fonts are
// compared with fixed values.
TEST_F(AboutBoxTest, FormAsDesigned) {
  Start(kMenu);
  TAboutBox& b = *dialog_;
  EXPECT_EQ(b.Caption(), "ﾊﾞｰｼﾞｮﾝ情報 ...");
  EXPECT_EQ(b.ClientWidth(), 349);
  EXPECT_EQ(b.ClientHeight(), 225);
  const struct {
    const TControl& Control;
    int Left, Top, Width, Height;
  } places[] = {
      {b.PageControl1, 0, 0, 349, 185},
      {b.OKButton, 264, 192, 67, 25},
      {b.ProgramIcon, 16, 16, 64, 64},
      {b.Bevel1, 96, 104, 225, 2},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.Control.Name());
    EXPECT_EQ(p.Control.Left(), p.Left);
    EXPECT_EQ(p.Control.Top(), p.Top);
    EXPECT_EQ(p.Control.Width(), p.Width);
    EXPECT_EQ(p.Control.Height(), p.Height);
  }
  const struct {
    const TControl& Label;
    int Left, Top;
    // Null for the two memory figures, which differ from machine to machine; only their places are
    // checked here.
    const char* Text;
  } lines[] = {
      {b.Label1, 96, 16, "Tavrelix"},
      {b.Label6, 96, 35, "Ver.1.3.2.0"},
      {b.Label2, 96, 56, VORNEL_ABOUT_COPYRIGHT},
      {b.Label7, 96, 68, VORNEL_ABOUT_HOMEPAGE},
      {b.Label5, 96, 80, VORNEL_ABOUT_MAIL},
      {b.Label3, 96, 112, "Memory Available to Windows:"},
      {b.Label4, 96, 128, "Memory in Use:"},
      {b.PhysMem, 264, 112, nullptr},
      {b.FreeRes, 264, 128, nullptr},
  };
  for (const auto& line : lines) {
    SCOPED_TRACE(line.Label.Name());
    EXPECT_EQ(line.Label.Parent(), &b.Panel1);
    EXPECT_EQ(line.Label.Left(), line.Left);
    EXPECT_EQ(line.Label.Top(), line.Top);
    if (line.Text) {
      EXPECT_EQ(line.Label.Caption(), line.Text);
    }
  }
  EXPECT_EQ(b.ProgramIcon.Picture().Width(), 64);
  EXPECT_EQ(b.ProgramIcon.Picture().Height(), 64);
  EXPECT_EQ(b.Panel1.BevelWidth(), 3);
  EXPECT_TRUE(b.Panel1.Border());
  EXPECT_EQ(TabText(b.PageControl1, 0), Widen("ﾊﾞｰｼﾞｮﾝ情報"));
  // The panel and the memo fill their pages.
  TControl* fillings[] = {&b.Panel1, &b.Memo1};
  for (TControl* filling : fillings) {
    // A client rectangle starts at 0, 0, so its right and bottom are the page's width and height.
    RECT page{};
    GetClientRect(filling->Parent()->EnsureWindow(), &page);
    EXPECT_EQ(filling->Width(), page.right) << filling->Name();
    EXPECT_EQ(filling->Height(), page.bottom) << filling->Name();
  }
  EXPECT_TRUE(b.Memo1.ReadOnly());
  EXPECT_EQ(b.Memo1.Color(), clBtnFace);
  EXPECT_EQ(b.Memo1.Font().Color(), clGray);
  EXPECT_EQ(b.Memo1.Font().Height(), -12);
  EXPECT_EQ(b.Memo1.Font().Name(), "ＭＳ Ｐゴシック");
}

// In whatever font the system gives, each memory line's label and value show
// whole on one line within their bounds.
TEST_F(AboutBoxTest, MemoryLinesShowWholeWithinTheirBounds) {
  Start(kMenu);
  TAboutBox& b = *dialog_;
  Open([&] {
    for (TLabel* line : {&b.Label3, &b.Label4, &b.PhysMem, &b.FreeRes}) {
      SCOPED_TRACE(line->Name());
      // An empty caption would pass the width check below without showing anything.
      EXPECT_FALSE(line->Caption().empty());
      EXPECT_LE(ShownTextWidth(line->EnsureWindow()), TextRoom(line->EnsureWindow()));
    }
    Ok();
  });
}

TEST_F(AboutBoxTest, EnterAndEscCloseTheBox) {
  Start(kMenu);
  // The same dialog is opened once for each key, so the second round also shows that it can be
  // opened again after closing.
  for (UINT key : {VK_RETURN, VK_ESCAPE}) {
    HWND focus = nullptr;
    Open([&] {
      // A window of another test on the same screen may have taken the
      // activation meanwhile; the box gets it back, as from a user's click.
      if (GetActiveWindow() != dialog_->EnsureWindow())
        SetForegroundWindow(dialog_->EnsureWindow());
      // Read inside the loop, before the key is posted, since closing the box moves the focus
      // elsewhere.
      focus = GetFocus();
      PostKey(dialog_->OKButton.EnsureWindow(), key);
    });
    EXPECT_EQ(focus, dialog_->OKButton.EnsureWindow());
    EXPECT_FALSE(dialog_->Visible());
  }
}

// Replaces the source of the figures before each opening of one and the same dialog, so a box that
// kept the figures of its first showing would fail from the second case on.
TEST_F(AboutBoxTest, MemoryFiguresAtEveryShowing) {
  Start(kMenu);
  // Totals are given in bytes and shown in units of 1024: 512 MiB is 512 * 1024 = 524,288 KB, and
  // 2 GiB is 2,097,152 KB.
  const struct {
    TMemoryFigures Figures;
    const char* Total;
    const char* Load;
  } cases[] = {
      {{512 * MiB, 45}, "524,288 KB", "45 %"},
      {{2 * GiB, 0}, "2,097,152 KB", "0 %"},
      {{6 * GiB, 100}, "6,291,456 KB", "100 %"}, // more than a 32-bit count holds
  };
  for (const auto& c : cases) {
    dialog_->ReadMemoryFigures = [&c] { return c.Figures; };
    // Captions are copied while the box is open and compared after it has closed.
    std::string total, load;
    Open([&] {
      total = dialog_->PhysMem.Caption();
      load = dialog_->FreeRes.Caption();
      Ok();
    });
    EXPECT_EQ(total, c.Total);
    EXPECT_EQ(load, c.Load);
  }
}

TEST_F(AboutBoxTest, MemoryFiguresOfThisMachine) {
  Start(kMenu);
  MEMORYSTATUSEX status{};
  // GlobalMemoryStatusEx fails unless the structure's size is filled in beforehand.
  status.dwLength = sizeof status;
  ASSERT_TRUE(GlobalMemoryStatusEx(&status));
  // The Japanese locale groups with ",".
  EXPECT_EQ(LocaleThousandsSeparator(), ",");
  const TMemoryFigures figures = PlatformMemoryFigures();
  // The installed total stays the same between the two readings and can be compared exactly; the
  // load changes from moment to moment, so only its range is checked.
  EXPECT_EQ(figures.TotalPhys, status.ullTotalPhys);
  EXPECT_LE(figures.MemoryLoad, 100u);
  std::string total;
  Open([&] {
    total = dialog_->PhysMem.Caption();
    Ok();
  });
  // The expected text comes from the program's own formatter, so this checks which figure is
  // shown; the format itself is pinned by the fixed texts of the test before.
  EXPECT_EQ(total, FormatKilobytes(status.ullTotalPhys, ","));
}

TEST_F(AboutBoxTest, SecondPageShowsTheMenuFileAsLastSaved) {
  Start(kMenu);
  // Editing changes the launcher only: the file is written when it closes.
  TMenuModel menu = launcher_->Model();
  menu.Commands[1].Caption = "変更";
  // From here on the launcher's model and the file differ, and the unchanged kMenu expected at the
  // end tells which of them the page shows.
  launcher_->ApplyModel(menu);
  std::string caption, text;
  Open([&] {
    caption = dialog_->TabSheet2.Caption();
    text = ShownText(dialog_->Memo1.EnsureWindow());
    Ok();
  });
  EXPECT_EQ(caption, PathToText(MenuFile()));
  // The caption is checked as the control object gives it, and here the tab's text as well.
  EXPECT_EQ(TabText(dialog_->PageControl1, 1), MenuFile().wstring());
  EXPECT_EQ(text, kMenu);
}

TEST_F(AboutBoxTest, MissingMenuFileStillNamesThePath) {
  Start(nullptr);
  // Starts with a text the memo should not hold, so an empty result shows that the memo was really
  // read.
  std::string caption, text = "unread";
  Open([&] {
    caption = dialog_->TabSheet2.Caption();
    text = ShownText(dialog_->Memo1.EnsureWindow());
    Ok();
  });
  EXPECT_EQ(caption, PathToText(MenuFile()));
  EXPECT_EQ(text, "");
}

TEST_F(AboutBoxTest, FileChangedBetweenOpeningsShowsTheNewTextAndAVanishedOneTheLast) {
  Start(kMenu);
  const std::string changed = "[Form]\r\nTitle=別のﾌﾟﾛｸﾞﾗﾑが変更\r\n";
  // The steps build on each other and must stay in this order: the last one expects the text that
  // the second one wrote and the box has shown.
  const struct {
    const char* Step;
    const std::string* Write; // null: remove the file
    std::string Expected;
  } steps[] = {
      {"as started", nullptr, kMenu},
      {"changed by another program", &changed, changed},
      {"removed", nullptr, changed},
  };
  // The first step has nothing to write but must leave the file alone, so a null Write removes the
  // file only from the second step on.
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i].Step);
    if (steps[i].Write)
      WriteBytes(MenuFile(), *steps[i].Write);
    else if (i > 0)
      std::filesystem::remove(MenuFile());
    std::string text;
    // Each step opens the same dialog again, which is how the text of an earlier opening can still
    // be there once the file is gone.
    Open([&] {
      text = ShownText(dialog_->Memo1.EnsureWindow());
      Ok();
    });
    EXPECT_EQ(text, steps[i].Expected);
  }
}

TEST_F(AboutBoxTest, KeepsThePageShownLast) {
  Start(kMenu);
  TTabSheet* first = nullptr;
  Open([&] {
    first = dialog_->PageControl1.ActivePage();
    RECT tab{};
    // Tabs count from 0, so this is the second one; the rectangle is in the control's client
    // coordinates, which the mouse messages below take too.
    TabCtrl_GetItemRect(dialog_->PageControl1.EnsureWindow(), 1, &tab);
    const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    // Sent, so the page has changed before Ok posts the key that closes the box.
    SendMessageW(dialog_->PageControl1.EnsureWindow(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(dialog_->PageControl1.EnsureWindow(), WM_LBUTTONUP, 0, at);
    Ok();
  });
  EXPECT_EQ(first, &dialog_->TabSheet1);
  // The second opening only looks and clicks no tab, so the page it finds was kept from the first.
  TTabSheet* later = nullptr;
  bool memoShown = false;
  Open([&] {
    later = dialog_->PageControl1.ActivePage();
    // The memo lies on the second page; its being visible shows that the page itself is up, not
    // just recorded as active.
    memoShown = IsWindowVisible(dialog_->Memo1.EnsureWindow());
    Ok();
  });
  EXPECT_EQ(later, &dialog_->TabSheet2);
  EXPECT_TRUE(memoShown);
}

} // namespace
