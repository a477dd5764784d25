#include "forms/Deform.h"

#include "forms/UMain.h"
#include "forms/browse.h"
#include "forms/menufont.h"
#include "core/inttext.h"

TForm2* Form2 = nullptr;

namespace {

const TFormDesign kDesign = {"TForm2",  "ﾌｫｰﾑのﾃﾞｻﾞｲﾝ",
                             0,         0,
                             337,       285,
                             bsDialog,  poScreenCenter,
                             clBtnFace, {"ＭＳ Ｐゴシック", -12, SHIFTJIS_CHARSET}};

// The swatch writes a colour with at least six digits: blue, green, red for
// an RGB colour, eight beginning with 80 for a system colour.
std::string ColorText(TColor color) {
  // Six is a minimum width: pure red, the value 0xFF, becomes "0000FF".
  return IntToHex(color, 6);
}

// The fields, each bound to the member of the menu it edits: the texts in the
// order a refusal looks at them, the numbers in the order the closing
// converts them (the first that holds no integer is the one reported).
struct TTextField {
  TEdit TForm2::*Field;
  std::string TMenuModel::*Member;
  const char* Name; // as a refusal names the field
};
const TTextField kTextFields[] = {
    {&TForm2::Edit1, &TMenuModel::Title, "ﾀｲﾄﾙの文字列"},
    {&TForm2::Edit8, &TMenuModel::IconFile, "ｱｲｺﾝ画像"},
    {&TForm2::Edit5, &TMenuModel::ImageFile, "背景の画像"},
};
struct TNumberField {
  TEdit TForm2::*Field;
  std::int32_t TMenuModel::*Member;
};
const TNumberField kNumberFields[] = {
    {&TForm2::Edit2, &TMenuModel::ClientWidth},
    {&TForm2::Edit3, &TMenuModel::ClientHeight},
    {&TForm2::Edit6, &TMenuModel::ImageLeft},
    {&TForm2::Edit7, &TMenuModel::ImageTop},
};

} // namespace

TForm2::TForm2(const TForm1& launcher)
    : TForm(kDesign, &launcher), Folder(launcher.ProgramFolder()) {
  // Rows in focus order; the labels and the disabled swatch take no focus.
  const TControlRow rows[] = {
      {Label1, "Label1", "ﾀｲﾄﾙの文字列：", 16, 16, 84, 12},
      {Edit1, "Edit1", "", 104, 16, 217, 20},
      {CheckBox1, "CheckBox1", "ﾀｲﾄﾙﾊﾞｰ・境界線なし", 104, 40, 217, 17},
      {Label9, "Label9", "ｱｲｺﾝ画像：", 16, 64, 84, 12},
      {Edit8, "Edit8", "", 104, 64, 193, 20},
      {Button4, "Button4", "...", 299, 64, 22, 20},
      {Label2, "Label2", "ﾌｫｰﾑの幅：", 16, 88, 84, 12},
      {Edit2, "Edit2", "0", 104, 88, 65, 20},
      {Label3, "Label3", "ﾌｫｰﾑの高さ：", 16, 112, 84, 12},
      {Edit3, "Edit3", "0", 104, 112, 65, 20},
      {Label4, "Label4", "背景の色：", 16, 136, 84, 12},
      {Edit4, "Edit4", "", 104, 136, 65, 20},
      {Button1, "Button1", "...", 171, 136, 22, 20},
      {Label5, "Label5", "背景の画像：", 16, 160, 84, 12},
      {Edit5, "Edit5", "", 104, 160, 193, 20},
      {Button2, "Button2", "...", 299, 160, 22, 20},
      {UpDown1, "UpDown1", "", 169, 88, 16, 20},
      {UpDown2, "UpDown2", "", 169, 112, 16, 20},
      {Label6, "Label6", "画像の位置：", 16, 184, 70, 12},
      {Label7, "Label7", "X：", 88, 184, 14, 12},
      {Edit6, "Edit6", "0", 104, 184, 57, 20},
      {Label8, "Label8", "Y：", 88, 208, 14, 12},
      {Edit7, "Edit7", "0", 104, 208, 57, 20},
      {UpDown3, "UpDown3", "", 161, 184, 16, 20},
      {UpDown4, "UpDown4", "", 161, 208, 16, 20},
      {BitBtn1, "BitBtn1", "OK", 40, 248, 81, 25},
      {BitBtn2, "BitBtn2", "ｷｬﾝｾﾙ", 128, 248, 81, 25},
      {Button3, "Button3", "ﾎﾞﾀﾝのﾌｫﾝﾄ", 216, 248, 81, 25},
  };
  CreateControls(rows);

  Edit4.SetEnabled(false);
  struct TStep {
    TUpDown& steps;
    TEdit& field;
    int min, max;
  };
  for (const TStep& step : {TStep{UpDown1, Edit2, 100, 1280}, TStep{UpDown2, Edit3, 100, 1024},
                            TStep{UpDown3, Edit6, 0, 1024}, TStep{UpDown4, Edit7, 0, 768}}) {
    step.steps.Associate(step.field);
    step.steps.SetRange(step.min, step.max);
  }
  BitBtn1.SetKind(bkOK);
  BitBtn2.SetKind(bkCancel);

  OpenDialog1.Title = "背景画像ﾌｧｲﾙの指定";
  // Every picture format the launcher reads comes first; a PNG serves as an
  // icon too.
  OpenDialog1.Filter = {
      {"画像ﾌｧｲﾙ (*.bmp;*.png;*.jpg;*.jpeg;*.gif)", "*.bmp;*.png;*.jpg;*.jpeg;*.gif"},
      {"ﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ (*.bmp)", "*.bmp"},
      {"すべてのﾌｧｲﾙ (*.*)", "*.*"}};
  OpenDialog2.Title = "ｱｲｺﾝﾌｧｲﾙの指定";
  OpenDialog2.Filter = {
      {"ｱｲｺﾝ・画像ﾌｧｲﾙ (*.ico;*.png;*.jpg;*.jpeg;*.gif)", "*.ico;*.png;*.jpg;*.jpeg;*.gif"},
      {"ｱｲｺﾝﾌｧｲﾙ (*.ico)", "*.ico"}};

  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  Button4.OnClick = [this] { Button4Click(); };
  BitBtn1.OnClick = [this] { BitBtn1Click(); };
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnHide = [this] { FormHide(); };
  OnDestroy = [this] { FormDestroy(); };

  Form2 = this;
  DoCreate();
}

TForm2::~TForm2() {
  // Clears the pointer only if it still names this dialog, so that a later instance keeps its own
  // registration. mnuFormClick tests for null.
  if (Form2 == this) Form2 = nullptr;
}

std::optional<TMenuModel> TForm2::Edit(const TMenuModel& menu) {
  Menu = menu;
  if (ShowModal() != mrOk || !Collected) return std::nullopt;
  TMenuModel edited = Edited;
  edited.Font = MenuFontOf(*ButtonFont, menu.FileEncoding);
  return edited;
}

void TForm2::FormCreate() {
  ButtonFont.emplace(ScreenFontOf(Menu.Font));
  OpenDialog1.InitialDir = Folder;
}

void TForm2::FormShow() {
  FontDialog1.Font = ScreenFontOf(Menu.Font);
  *ButtonFont = FontDialog1.Font;
  for (const TTextField& f : kTextFields)
    (this->*f.Field).SetText(Menu.*f.Member);
  for (const TNumberField& f : kNumberFields)
    (this->*f.Field).SetText(IntToStr(Menu.*f.Member));
  ShowColor(Menu.Color);
  CheckBox1.SetChecked(Menu.HideBar);
}

void TForm2::FormHide() {
  Collected = false;
  TMenuModel edited = Menu;
  for (const TTextField& f : kTextFields)
    edited.*f.Member = (this->*f.Field).Text();
  for (const TNumberField& f : kNumberFields)
    edited.*f.Member = StrToInt((this->*f.Field).Text());
  edited.Color = Edit4.Color();
  edited.HideBar = CheckBox1.Checked();
  Edited = std::move(edited);
  Collected = true;
}

void TForm2::FormDestroy() {
  ButtonFont.reset();
}

void TForm2::ShowColor(TColor color) {
  Edit4.SetText(ColorText(color));
  Edit4.SetColor(color);
  // All eight digits of a system colour show, even in a font wider than the
  // designed one: the room is the field's inside less the edit's margins.
  const HWND field = Edit4.EnsureWindow();
  RECT inside{};
  GetClientRect(field, &inside);
  const LRESULT margins = SendMessageW(field, EM_GETMARGINS, 0, 0);
  Edit4.FitTextToScreenWidth(inside.right - LOWORD(margins) - HIWORD(margins) - 1);
}

void TForm2::Button1Click() {
  // Always from the launcher's colour, not from one chosen earlier.
  ColorDialog1.Color = Menu.Color;
  // The swatch holds the colour the closing collects.
  if (ColorDialog1.Execute(Window())) ShowColor(ColorDialog1.Color);
}

void TForm2::Button3Click() {
  if (FontDialog1.Execute(Window())) *ButtonFont = FontDialog1.Font;
}

void TForm2::Browse(TOpenDialog& dialog, TEdit& field, std::string_view name) {
  if (const auto stored = BrowseForFile(dialog, Window(), Folder, Menu.FileEncoding, name))
    field.SetText(*stored);
}

void TForm2::Button2Click() {
  Browse(OpenDialog1, Edit5, "背景の画像");
}

void TForm2::Button4Click() {
  Browse(OpenDialog2, Edit8, "ｱｲｺﾝ画像");
}

void TForm2::BitBtn1Click() {
  // A text that the menu file cannot hold is never applied: the dialog stays
  // open with it, at the field that holds it.
  for (const TTextField& f : kTextFields) {
    TEdit& field = this->*f.Field;
    const std::string text = field.Text();
    if (!FindUnstorable(text, Menu.FileEncoding)) continue;
    field.SetFocus();
    RefuseUnstorable(Window(), f.Name, text, Menu.FileEncoding);
    SetModalResult(mrNone);
    return;
  }
  if (ButtonFont && RefuseUnstorable(Window(), "ﾎﾞﾀﾝのﾌｫﾝﾄ", ButtonFont->Name(), Menu.FileEncoding))
    SetModalResult(mrNone);
}
