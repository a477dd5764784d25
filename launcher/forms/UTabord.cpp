#include "forms/UTabord.h"

#include "forms/UMain.h"
#include "core/dlgpictures.h"
#include "toolkit/bitmapbytes.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

TTabOrdDlg* TabOrdDlg = nullptr;

namespace {

const TFormDesign kDesign = {"TTabOrdDlg",
                             "ﾎﾞﾀﾝのﾀﾌﾞ順序の設定",
                             0,
                             0,
                             341,
                             179,
                             bsDialog,
                             poScreenCenter,
                             clBtnFace,
                             {"ＭＳ Ｐゴシック", -12, SHIFTJIS_CHARSET}};

} // namespace

TTabOrdDlg::TTabOrdDlg(const TForm1& launcher) : TForm(kDesign, &launcher) {
  // Rows in focus order: OK, Cancel, the list; the arrows take no focus.
  const TControlRow rows[] = {
      {OKBtn, "OKBtn", "OK", 252, 8, 75, 25},
      {CancelBtn, "CancelBtn", "ｷｬﾝｾﾙ", 252, 38, 75, 25},
      {ListBox1, "ListBox1", "", 8, 8, 201, 161},
      {SBUp, "SBUp", "", 216, 56, 25, 25},
      {SBDown, "SBDown", "", 216, 88, 25, 25},
  };
  CreateControls(rows);

  OKBtn.SetDefault(true);
  OKBtn.SetModalResult(mrOk);
  CancelBtn.SetCancel(true);
  CancelBtn.SetModalResult(mrCancel);
  LoadBitmapFromBytes(SBUp.Glyph(), ArrowUpPicture());
  LoadBitmapFromBytes(SBDown.Glyph(), ArrowDownPicture());

  SBUp.OnClick = [this] { SBUpClick(); };
  SBDown.OnClick = [this] { SBDownClick(); };
  OnShow = [this] { FormShow(); };
  TabOrdDlg = this;
  DoCreate();
}

TTabOrdDlg::~TTabOrdDlg() {
  // Cleared only if it still names this dialog, so a later one's pointer survives.
  if (TabOrdDlg == this) TabOrdDlg = nullptr;
}

std::optional<std::vector<std::string>> TTabOrdDlg::Edit(std::span<const TTabButton> buttons) {
  Lines = TabOrderLines(buttons);
  if (ShowModal() != mrOk) return std::nullopt;
  std::vector<std::string> lines;
  for (int v = 0; v < ListBox1.Count(); ++v)
    lines.push_back(ListBox1.Item(v));
  return lines;
}

void TTabOrdDlg::FormShow() {
  ListBox1.Clear();
  for (const std::string& line : Lines)
    ListBox1.Add(line);
}

void TTabOrdDlg::SBUpClick() {
  const int i = ListBox1.ItemIndex();
  if (i <= 0) return;
  const std::string line = ListBox1.Item(i);
  ListBox1.Delete(i);
  ListBox1.Insert(i - 1, line);
  ListBox1.SetItemIndex(i - 1);
}

void TTabOrdDlg::SBDownClick() {
  const int i = ListBox1.ItemIndex();
  // With 24 lines the last index is 23, and 23 >= 23 stops there.
  if (i < 0 || i >= ListBox1.Count() - 1) return;
  const std::string line = ListBox1.Item(i);
  ListBox1.Delete(i);
  // The index counts after the deletion: moving C down in A B C D leaves A B D, and inserting at 3
  // gives A B D C.
  ListBox1.Insert(i + 1, line);
  // The selection follows the line, so repeated clicks carry it further.
  ListBox1.SetItemIndex(i + 1);
}
