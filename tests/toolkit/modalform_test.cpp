// Modal forms: the owner disabled, Enter, Esc and the close box, OnHide.
#include "toolkit_helpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The values are given by position, so they have to follow the order of the members of
// TFormDesign.
constexpr TFormDesign kDialogDesign{"TToolkitTestDialog",
                                    "Dialog",
                                    0,
                                    0,
                                    337,
                                    285,
                                    bsDialog,
                                    poScreenCenter,
                                    clBtnFace,
                                    {"MS PGothic", -12, SHIFTJIS_CHARSET}};

// Has no controls; it is there to be the window that a modal dialog disables.
struct TOwnerForm : TForm {
  TOwnerForm() : TForm(kTestDesign) {}
};

struct TDialog : TForm {
  TEdit Edit1;
  TButton Button3;
  TBitBtn BitBtn1;
  TBitBtn BitBtn2;
  TDialog() : TForm(kDialogDesign) {
    const TControlRow rows[] = {
        {Edit1, "Edit1", "text", 104, 16, 217, 21},
        {Button3, "Button3", "...", 216, 248, 81, 25},
        {BitBtn1, "BitBtn1", "OK", 40, 248, 81, 25, IDOK},
        {BitBtn2, "BitBtn2", "ｷｬﾝｾﾙ", 128, 248, 81, 25, IDCANCEL},
    };
    CreateControls(rows);
    BitBtn1.SetKind(bkOK);
    BitBtn2.SetKind(bkCancel);
  }
};

class DialogTest : public testing::Test {
protected:
  void TearDown() override { PumpMessages(); }
};

enum TAction { kEnterInEdit, kEscInEdit, kCloseBox, kClickOk, kClickCancel, kEnterOnCancel };

void Perform(TDialog& dialog, TAction action) {
  switch (action) {
  case kEnterInEdit:
    dialog.Edit1.SetFocus();
    PostMessageW(dialog.Edit1.EnsureWindow(), WM_KEYDOWN, VK_RETURN, 0);
    break;
  case kEscInEdit:
    dialog.Edit1.SetFocus();
    PostMessageW(dialog.Edit1.EnsureWindow(), WM_KEYDOWN, VK_ESCAPE, 0);
    break;
  case kCloseBox:
    PostMessageW(dialog.EnsureWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
    break;
  case kClickOk:
    PostMessageW(dialog.BitBtn1.EnsureWindow(), BM_CLICK, 0, 0);
    break;
  case kClickCancel:
    PostMessageW(dialog.BitBtn2.EnsureWindow(), BM_CLICK, 0, 0);
    break;
  case kEnterOnCancel:
    dialog.BitBtn2.SetFocus();
    PostMessageW(dialog.BitBtn2.EnsureWindow(), WM_KEYDOWN, VK_RETURN, 0);
    break;
  }
}

TEST_F(DialogTest, EachWayOfClosingGivesItsResultAfterOnHide) {
  struct TCase {
    TAction action;
    TModalResult expected;
  };
  const TCase cases[] = {
      {kEnterInEdit, mrOk}, {kEscInEdit, mrCancel},   {kCloseBox, mrCancel},
      {kClickOk, mrOk},     {kClickCancel, mrCancel}, {kEnterOnCancel, mrCancel},
  };
  TOwnerForm owner;
  owner.Show();
  TDialog dialog;
  for (const TCase& c : cases) {
    std::string events;
    dialog.OnShow = [&] { events += "show "; };
    dialog.OnHide = [&] {
      events += dialog.Modal() && IsWindowVisible(dialog.EnsureWindow()) ? "hide " : "late-hide ";
    };
    bool ownerDisabled = false;
    const TModalResult result = ShowModalAnd(dialog, [&] {
      ownerDisabled = !IsWindowEnabled(owner.EnsureWindow());
      Perform(dialog, c.action);
    });
    EXPECT_EQ(result, c.expected) << c.action;
    EXPECT_EQ(events, "show hide ") << c.action;
    EXPECT_TRUE(ownerDisabled) << c.action;
    EXPECT_TRUE(IsWindowEnabled(owner.EnsureWindow())) << c.action;
    EXPECT_FALSE(dialog.Visible()) << c.action;
    PumpMessages();
  }
}

TEST_F(DialogTest, AFailingHideHandlerIsReportedAndTheResultStillComesBack) {
  TOwnerForm owner;
  owner.Show();
  TDialog dialog;
  dialog.OnHide = [] { throw std::runtime_error("'12a' is not an integer"); };
  bool pressed = false;
  std::wstring reported;
  TModalScript script([&] {
    if (!pressed) {
      if (!IsWindowVisible(dialog.EnsureWindow())) return false;
      PostMessageW(dialog.BitBtn1.EnsureWindow(), BM_CLICK, 0, 0);
      pressed = true;
      return false;
    }
    const HWND box = FindThreadWindow(L"#32770");
    if (!box) return false;
    reported = WindowText(GetDlgItem(box, 0xFFFF));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return true;
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_EQ(reported, L"'12a' is not an integer.");
  EXPECT_FALSE(dialog.Visible());
}

TEST_F(DialogTest, AButtonsClickHandlerRunsBeforeTheModalShowingEnds) {
  TOwnerForm owner;
  owner.Show();
  TDialog dialog;
  int chooserRuns = 0;
  dialog.Button3.OnClick = [&] { ++chooserRuns; };
  int step = 0;
  TModalScript script([&] {
    if (!IsWindowVisible(dialog.EnsureWindow())) return false;
    if (step++ == 0) {
      PostMessageW(dialog.Button3.EnsureWindow(), BM_CLICK, 0, 0);
      return false;
    }
    PostMessageW(dialog.BitBtn2.EnsureWindow(), BM_CLICK, 0, 0);
    return true;
  });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  EXPECT_EQ(chooserRuns, 1) << "a button without a result leaves the dialog open";
}

TEST_F(DialogTest, OkAndCancelButtonsCarryTheirPictures) {
  TDialog dialog;
  const auto shown = [](TBitBtn& button) {
    return reinterpret_cast<HBITMAP>(
        SendMessageW(button.EnsureWindow(), BM_GETIMAGE, IMAGE_BITMAP, 0));
  };
  for (TBitBtn* button : {&dialog.BitBtn1, &dialog.BitBtn2}) {
    ASSERT_NE(shown(*button), nullptr) << "drawn by the time the window is made";
    EXPECT_EQ(shown(*button), button->Glyph().Handle());
  }
  EXPECT_TRUE(dialog.BitBtn1.Default());
  EXPECT_TRUE(dialog.BitBtn2.Cancel());
  EXPECT_EQ(dialog.BitBtn1.ModalResult(), mrOk);
  EXPECT_EQ(dialog.BitBtn2.ModalResult(), mrCancel);

  // A kind given to a made button shows at once.
  dialog.BitBtn1.SetKind(bkCancel);
  const HBITMAP cross = shown(dialog.BitBtn1);
  EXPECT_EQ(cross, dialog.BitBtn1.Glyph().Handle());
  EXPECT_EQ(dialog.BitBtn1.ModalResult(), mrCancel);
}

TEST_F(DialogTest, EscInAMemoOnAPanelEndsTheDialogAndLeavesThePanel) {
  struct TBox : TForm {
    TPanel Panel1;
    TMemo Memo1;
    TButton OKButton;
    TBox() : TForm(kDialogDesign) {
      const TControlRow rows[] = {
          {Panel1, "Panel1", "", 0, 0, 337, 185},
          {Memo1, "Memo1", "", 4, 4, 329, 177, 0, &Panel1},
          {OKButton, "OKButton", "OK", 264, 192, 67, 25, IDOK},
      };
      CreateControls(rows);
      OKButton.SetModalResult(mrOk);
      OKButton.SetDefault(true);
    }
  } box;
  box.Memo1.SetText("[Form]\nTitle=Menu");
  EXPECT_EQ(ShowModalAnd(box,
                         [&] {
                           box.Memo1.SetFocus();
                           PostMessageW(box.Memo1.EnsureWindow(), WM_KEYDOWN, VK_ESCAPE, 0);
                         }),
            mrCancel);
  EXPECT_TRUE(IsWindow(box.Panel1.EnsureWindow()));
  EXPECT_TRUE(IsWindow(box.Memo1.EnsureWindow()));
}

TEST_F(DialogTest, OneButtonCanBeBothDefaultAndCancel) {
  struct TBox : TForm {
    TButton OKButton;
    TBox() : TForm(kDialogDesign) {
      const TControlRow rows[] = {{OKButton, "OKButton", "OK", 264, 192, 67, 25, IDOK}};
      CreateControls(rows);
      OKButton.SetModalResult(mrOk);
      OKButton.SetDefault(true);
      OKButton.SetCancel(true);
    }
  } box;
  EXPECT_EQ(ShowModalAnd(
                box, [&] { PostMessageW(box.OKButton.EnsureWindow(), WM_KEYDOWN, VK_ESCAPE, 0); }),
            mrOk)
      << "Esc presses the cancel button";
}

} // namespace
