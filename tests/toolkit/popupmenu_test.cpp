// The form's pop-up menu on a right click, over the background or a button.
#include "toolkit_helpers.h"

#include <gtest/gtest.h>

namespace {

struct TMenuForm : TForm {
  TButton Button1;
  TPopupMenu PopupMenu1;
  TMenuItem mnuForm, N1, Exit1;
  TMenuForm() : TForm(kTestDesign) {
    const TControlRow rows[] = {{Button1, "Button1", "1", 0, 0, 129, 25, 1001}};
    CreateControls(rows);
    const TMenuRow items[] = {
        {mnuForm, "mnuForm", "ﾌｫｰﾑのﾃﾞｻﾞｲﾝ ..."},
        {N1, "N1", "-"},
        {Exit1, "Exit1", "終了"},
    };
    PopupMenu1.SetItems(items);
    SetPopupMenu(&PopupMenu1);
  }
};

class PopupTest : public testing::Test {
protected:
  void TearDown() override { PumpMessages(); }
};

TEST_F(PopupTest, ARightClickOpensTheMenuOnlyWhileAutoPopupIsOn) {
  struct TCase {
    bool onButton;
    bool autoPopup;
  };
  const TCase cases[] = {{false, true}, {true, true}, {false, false}, {true, false}};
  for (const TCase& c : cases) {
    TMenuForm form;
    form.Show();
    form.PopupMenu1.SetAutoPopup(c.autoPopup);
    bool opened = false;
    bool looked = false;
    TModalScript watch([&] {
      looked = true;
      if (const HWND menu = FindThreadWindow(L"#32768")) {
        opened = true;
        PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
      }
      return true;
    });
    RightClick(c.onButton ? form.Button1.EnsureWindow() : form.EnsureWindow());
    // Without a menu loop the timer fires here.
    for (int i = 0; i < 50 && !looked; ++i) {
      Sleep(10);
      PumpMessages();
    }
    EXPECT_TRUE(looked);
    EXPECT_EQ(opened, c.autoPopup) << (c.onButton ? "button" : "background");
    PumpMessages();
  }
}

TEST_F(PopupTest, TheChosenItemsClickRunsAfterTheMenuCloses) {
  TMenuForm form;
  form.Show();
  std::string chosen;
  form.mnuForm.OnClick = [&] {
    chosen += "form";
    EXPECT_EQ(FindThreadWindow(L"#32768"), nullptr) << "the menu is closed by now";
  };
  form.Exit1.OnClick = [&] { chosen += "exit"; };
  int step = 0;
  TModalScript choose([&] {
    const HWND menu = FindThreadWindow(L"#32768");
    if (!menu) return false;
    // The separator is skipped: Down, Down reaches the third item.
    if (step++ == 0) {
      PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
      PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
      return false;
    }
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
    return true;
  });
  RightClick(form.Button1.EnsureWindow());
  EXPECT_EQ(chosen, "exit");
}

TEST_F(PopupTest, CancellingTheMenuRunsNothing) {
  TMenuForm form;
  form.Show();
  int clicks = 0;
  form.mnuForm.OnClick = [&] { ++clicks; };
  form.Exit1.OnClick = [&] { ++clicks; };
  TModalScript cancel([&] {
    const HWND menu = FindThreadWindow(L"#32768");
    if (!menu) return false;
    PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    return true;
  });
  EXPECT_FALSE(form.PopupMenu1.Popup(form.EnsureWindow(), 200, 200));
  EXPECT_TRUE(cancel.Finished());
  EXPECT_EQ(clicks, 0);
}

} // namespace
