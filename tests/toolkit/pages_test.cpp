// The page control under Wine: which page shows, where the pages lie, tabs
// chosen by mouse and by the program, tab texts and keyboard navigation.
#include <gtest/gtest.h>

#include "form_readers.h"
#include "modal_script.h"
#include "toolkit_helpers.h"
#include "toolkit/pages.h"
#include "toolkit/toolkit.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const TFormDesign kDesign = {"TPagesTestForm",
                             "pages",
                             0,
                             0,
                             349,
                             225,
                             bsDialog,
                             poDesigned,
                             clBtnFace,
                             {"ＭＳ Ｐゴシック", -12, SHIFTJIS_CHARSET}};

class TPagesForm : public TForm {
public:
  TPagesForm() : TForm(kDesign) {
    const TControlRow rows[] = {
        {Ok, "Ok", "OK", 264, 192, 67, 25},
        {Pages, "Pages", "", 0, 0, 349, 185},
        {First, "First", "ﾊﾞｰｼﾞｮﾝ情報", 0, 0, 0, 0, 0, &Pages},
        {Client, "Client", "", 0, 0, 10, 10, 0, &First},
        {Second, "Second", "two", 0, 0, 0, 0, 0, &Pages},
        {Field, "Field", "", 8, 8, 100, 21, 0, &Second},
    };
    CreateControls(rows);
    First.SetClientControl(Client);
    Pages.OnChange = [this] { ++Changes; };
    DoCreate();
  }

  TButton Ok;
  TPageControl Pages;
  TTabSheet First;
  TButton Client;
  TTabSheet Second;
  TButton Field;
  int Changes = 0;
};

RECT BoundsIn(HWND window, HWND parent) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool Contains(const std::vector<HWND>& windows, HWND window) {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

class PageControl : public testing::Test {
protected:
  void SetUp() override {
    form = std::make_unique<TPagesForm>();
    form->Show();
  }
  void TearDown() override {
    form.reset();
    PumpMessages();
  }
  std::unique_ptr<TPagesForm> form;
};

TEST_F(PageControl, ShowsTheFirstPageAndHidesTheOthers) {
  ASSERT_EQ(form->Pages.PageCount(), 2);
  EXPECT_EQ(&form->Pages.Page(0), &form->First);
  EXPECT_EQ(&form->Pages.Page(1), &form->Second);
  EXPECT_EQ(form->Pages.ActivePage(), &form->First);
  EXPECT_EQ(TabCtrl_GetCurSel(form->Pages.EnsureWindow()), 0);
  EXPECT_TRUE(IsWindowVisible(form->First.EnsureWindow()));
  EXPECT_FALSE(IsWindowVisible(form->Second.EnsureWindow()));
  EXPECT_EQ(TabText(form->Pages, 0), Widen("ﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_EQ(TabText(form->Pages, 1), L"two");
}

TEST_F(PageControl, PagesFillTheAreaUnderTheTabsAndTheClientControlItsPage) {
  const RECT area = form->Pages.DisplayRect();
  EXPECT_GT(area.top, 0); // below the row of tabs
  EXPECT_LT(area.bottom, form->Pages.Height());
  for (TTabSheet* page : {&form->First, &form->Second})
    EXPECT_TRUE(SameRect(BoundsIn(page->EnsureWindow(), form->Pages.EnsureWindow()), area))
        << page->Name();
  RECT page{};
  GetClientRect(form->First.EnsureWindow(), &page);
  EXPECT_TRUE(SameRect(BoundsIn(form->Client.EnsureWindow(), form->First.EnsureWindow()), page));

  // Moving the control moves its pages along.
  form->Pages.SetBounds(0, 0, 300, 150);
  const RECT smaller = form->Pages.DisplayRect();
  EXPECT_TRUE(SameRect(BoundsIn(form->Second.EnsureWindow(), form->Pages.EnsureWindow()), smaller));
  GetClientRect(form->First.EnsureWindow(), &page);
  EXPECT_TRUE(SameRect(BoundsIn(form->Client.EnsureWindow(), form->First.EnsureWindow()), page));
}

TEST_F(PageControl, AClickOnATabShowsItsPage) {
  RECT tab{};
  ASSERT_TRUE(TabCtrl_GetItemRect(form->Pages.EnsureWindow(), 1, &tab));
  const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
  SendMessageW(form->Pages.EnsureWindow(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(form->Pages.EnsureWindow(), WM_LBUTTONUP, 0, at);

  EXPECT_EQ(form->Pages.ActivePage(), &form->Second);
  EXPECT_TRUE(IsWindowVisible(form->Second.EnsureWindow()));
  EXPECT_FALSE(IsWindowVisible(form->First.EnsureWindow()));
  EXPECT_EQ(form->Changes, 1);
}

TEST_F(PageControl, TheProgramChoosesAPageWithoutAChangeEvent) {
  form->Pages.SetActivePage(form->Second);
  EXPECT_EQ(TabCtrl_GetCurSel(form->Pages.EnsureWindow()), 1);
  EXPECT_TRUE(IsWindowVisible(form->Second.EnsureWindow()));
  EXPECT_FALSE(IsWindowVisible(form->First.EnsureWindow()));
  EXPECT_EQ(form->Changes, 0);

  // Hidden and shown again, the form keeps the page.
  form->Hide();
  form->Show();
  EXPECT_EQ(form->Pages.ActivePage(), &form->Second);
  EXPECT_TRUE(IsWindowVisible(form->Second.EnsureWindow()));

  TPagesForm other;
  form->Pages.SetActivePage(other.First); // not one of its pages: nothing changes
  EXPECT_EQ(form->Pages.ActivePage(), &form->Second);
}

TEST_F(PageControl, ACaptionChangeRenamesTheTab) {
  const char* captions[] = {"C:\\ﾒﾆｭｰ\\VORNEL.dat", "", "a much longer caption than before"};
  for (const char* caption : captions) {
    form->Second.SetCaption(caption);
    EXPECT_EQ(TabText(form->Pages, 1), Widen(caption));
    EXPECT_EQ(form->Second.Caption(), caption);
  }
  EXPECT_EQ(TabText(form->Pages, 0), Widen("ﾊﾞｰｼﾞｮﾝ情報"));
}

TEST_F(PageControl, TabReachesTheControlsOfTheShownPageOnly) {
  // The row of tabs is a container to the keyboard: Tab goes on into the page.
  std::vector<HWND> cycle = TabCycle(*form, form->Ok.EnsureWindow());
  EXPECT_TRUE(Contains(cycle, form->Client.EnsureWindow()));
  EXPECT_FALSE(Contains(cycle, form->Field.EnsureWindow()));

  form->Pages.SetActivePage(form->Second);
  cycle = TabCycle(*form, form->Ok.EnsureWindow());
  EXPECT_TRUE(Contains(cycle, form->Field.EnsureWindow()));
  EXPECT_FALSE(Contains(cycle, form->Client.EnsureWindow()));
}

} // namespace
