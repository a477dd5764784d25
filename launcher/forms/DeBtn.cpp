#include "forms/DeBtn.h"

#include "forms/UMain.h"
#include "forms/browse.h"
#include "base/bytetext.h"
#include "core/inttext.h"
#include "core/target.h"

#include <algorithm>
#include <array>
#include <iterator>

TForm3* Form3 = nullptr;

namespace {

// The client width with the extension open: a third column as wide as the
// second, right of it.
constexpr int kClientWidth = 482, kExtendedWidth = 794, kClientHeight = 432;

const TFormDesign kDesign = {"TForm3",
                             "Form3",
                             0,
                             0,
                             kClientWidth,
                             kClientHeight,
                             bsDialog,
                             poScreenCenter,
                             clBtnFace,
                             {"ＭＳ Ｐゴシック", -12, SHIFTJIS_CHARSET}};

// The show-window code that each item of the radio group stands for.
constexpr std::array<std::int32_t, 3> kShowOfItem = {SW_SHOWNORMAL, SW_SHOWMAXIMIZED,
                                                     SW_SHOWMINIMIZED};

// What a missing target does, in the order of the items of RadioGroup2.
constexpr std::array<const char*, 3> kMissingWordOfItem = {"show", "disable", "hide"};

// The Exit button runs no command; its command field shows this instead.
constexpr const char* kExitCommand = "終了ｺﾏﾝﾄﾞ";

// The fields, each bound to the member of the entry it edits. A field marked
// CommandOnly is disabled for the Exit button; a text field with ExitShows
// shows that text there instead of the entry's.
struct TTextField {
  TEdit TForm3::*Field;
  std::string TCommand::*Member;
  const char* Name; // as a refusal names the field
  bool CommandOnly = false;
  const char* ExitShows = nullptr;
};
struct TNumberField {
  TEdit TForm3::*Field;
  std::int32_t TCommand::*Member;
};
struct TFlagField {
  TCheckBox TForm3::*Box;
  bool TCommand::*Member;
  bool CommandOnly = false;
};

// In the order a refusal looks at them.
const TTextField kTextFields[] = {
    {&TForm3::Edit1, &TCommand::Caption, "ｷｬﾌﾟｼｮﾝ"},
    {&TForm3::Edit6, &TCommand::Command, "起動 ｺﾏﾝﾄﾞ or ﾌｧｲﾙ", true, kExitCommand},
    {&TForm3::Edit7, &TCommand::Param, "ﾊﾟﾗﾒｰﾀ", true, ""},
    {&TForm3::Edit9, &TCommand::MsgText, "ﾒｯｾｰｼﾞ", true},
    {&TForm3::Edit8, &TCommand::Hint, "ﾂｰﾙﾁｯﾌﾟ"},
    {&TForm3::Edit10, &TCommand::Command64, "64ﾋﾞｯﾄ版", true},
    {&TForm3::Edit11, &TCommand::CommandArm64, "ARM64版", true},
    {&TForm3::Edit12, &TCommand::Fallback, "代替ﾌﾟﾛｸﾞﾗﾑ", true},
    {&TForm3::Edit13, &TCommand::Directory, "作業ﾌｫﾙﾀﾞ", true},
    {&TForm3::Edit14, &TCommand::Verb, "動詞", true},
    {&TForm3::Edit15, &TCommand::Icon, "ｱｲｺﾝ"},
};
// The extension's browse buttons for a file, each with its field.
struct TBrowseField {
  TButton TForm3::*Button;
  TEdit TForm3::*Field;
  const char* Name;
};
const TBrowseField kBrowseFields[] = {
    {&TForm3::Button2, &TForm3::Edit10, "64ﾋﾞｯﾄ版"},
    {&TForm3::Button3, &TForm3::Edit11, "ARM64版"},
    {&TForm3::Button4, &TForm3::Edit12, "代替ﾌﾟﾛｸﾞﾗﾑ"},
};
const TNumberField kNumberFields[] = {
    {&TForm3::Edit2, &TCommand::Left},
    {&TForm3::Edit3, &TCommand::Top},
    {&TForm3::Edit4, &TCommand::Width},
    {&TForm3::Edit5, &TCommand::Height},
};
const TFlagField kFlagFields[] = {
    {&TForm3::CBShow, &TCommand::Visible},
    {&TForm3::CBExit, &TCommand::Exit, true},
    {&TForm3::CBMsg, &TCommand::MsgFlag, true},
};

} // namespace

TForm3::TForm3(const TForm1& launcher)
    : TForm(kDesign, &launcher), Folder(launcher.ProgramFolder()) {
  // Rows in focus order. Edit1's design text is a caption, so that an empty
  // caption shown first is a change and gets refilled like any other.
  const TControlRow rows[] = {
      {ListBox1, "ListBox1", "", 16, 16, 137, 369},
      {GroupBox2, "GroupBox2", "起動 ｺﾏﾝﾄﾞ or ﾌｧｲﾙ", 160, 16, 305, 161},
      {Edit6, "Edit6", "", 16, 20, 246, 20, 0, &GroupBox2},
      {Button1, "Button1", "...", 266, 20, 23, 20, 0, &GroupBox2},
      {Label6, "Label6", "ﾊﾟﾗﾒｰﾀ：", 16, 52, 60, 12, 0, &GroupBox2},
      {Edit7, "Edit7", "", 80, 48, 209, 20, 0, &GroupBox2},
      {CBExit, "CBExit", "ｺﾏﾝﾄﾞ実行後VORNEL.EXEを終了", 16, 76, 273, 17, 0, &GroupBox2},
      {CBMsg, "CBMsg", "ｺﾏﾝﾄﾞ実行前にﾒｯｾｰｼﾞを表示", 16, 100, 273, 17, 0, &GroupBox2},
      {Label8, "Label8", "ﾒｯｾｰｼﾞ：", 16, 128, 60, 12, 0, &GroupBox2},
      {Edit9, "Edit9", "", 80, 124, 209, 20, 0, &GroupBox2},
      {RadioGroup1, "RadioGroup1", "起動時の表示状態", 160, 184, 305, 41},
      {GroupBox1, "GroupBox1", "ﾎﾞﾀﾝの設定", 160, 232, 305, 153},
      {Label1, "Label1", "ｷｬﾌﾟｼｮﾝ：", 16, 24, 60, 12, 0, &GroupBox1},
      {Edit1, "Edit1", "1", 80, 20, 209, 20, 0, &GroupBox1},
      {Label2, "Label2", "左位置：", 16, 52, 60, 12, 0, &GroupBox1},
      {Edit2, "Edit2", "0", 80, 48, 49, 20, 0, &GroupBox1},
      {Label3, "Label3", "上位置：", 160, 52, 60, 12, 0, &GroupBox1},
      {Edit3, "Edit3", "0", 224, 48, 49, 20, 0, &GroupBox1},
      {Label4, "Label4", "幅：", 16, 80, 60, 12, 0, &GroupBox1},
      {Edit4, "Edit4", "1", 80, 76, 49, 20, 0, &GroupBox1},
      {Label5, "Label5", "高さ：", 160, 80, 60, 12, 0, &GroupBox1},
      {Edit5, "Edit5", "1", 224, 76, 49, 20, 0, &GroupBox1},
      {UpDown2, "UpDown2", "", 129, 48, 16, 20, 0, &GroupBox1},
      {UpDown3, "UpDown3", "", 273, 48, 16, 20, 0, &GroupBox1},
      {UpDown4, "UpDown4", "", 129, 76, 16, 20, 0, &GroupBox1},
      {UpDown5, "UpDown5", "", 273, 76, 16, 20, 0, &GroupBox1},
      {CBShow, "CBShow", "表示する", 16, 104, 120, 17, 0, &GroupBox1},
      {Label7, "Label7", "ﾂｰﾙﾁｯﾌﾟ", 16, 130, 60, 12, 0, &GroupBox1},
      {Edit8, "Edit8", "", 80, 126, 209, 20, 0, &GroupBox1},
      {BitBtn1, "BitBtn1", "OK", 312, 392, 75, 25},
      {BitBtn2, "BitBtn2", "ｷｬﾝｾﾙ", 392, 392, 75, 25},
      // The extension: the third column, and the switch that opens it. Below
      // the radio group there is room for another group of fields.
      {BtnMore, "BtnMore", "詳細 >>", 16, 392, 97, 25},
      {GroupBox3, "GroupBox3", "起動の詳細", 472, 16, 305, 189},
      {Label9, "Label9", "64ﾋﾞｯﾄ版：", 16, 24, 80, 12, 0, &GroupBox3},
      {Edit10, "Edit10", "", 100, 20, 162, 20, 0, &GroupBox3},
      {Button2, "Button2", "...", 266, 20, 23, 20, 0, &GroupBox3},
      {Label10, "Label10", "ARM64版：", 16, 52, 80, 12, 0, &GroupBox3},
      {Edit11, "Edit11", "", 100, 48, 162, 20, 0, &GroupBox3},
      {Button3, "Button3", "...", 266, 48, 23, 20, 0, &GroupBox3},
      {Label11, "Label11", "代替ﾌﾟﾛｸﾞﾗﾑ：", 16, 80, 80, 12, 0, &GroupBox3},
      {Edit12, "Edit12", "", 100, 76, 162, 20, 0, &GroupBox3},
      {Button4, "Button4", "...", 266, 76, 23, 20, 0, &GroupBox3},
      {Label12, "Label12", "作業ﾌｫﾙﾀﾞ：", 16, 108, 80, 12, 0, &GroupBox3},
      {Edit13, "Edit13", "", 100, 104, 162, 20, 0, &GroupBox3},
      {Button5, "Button5", "...", 266, 104, 23, 20, 0, &GroupBox3},
      {Label13, "Label13", "動詞：", 16, 136, 80, 12, 0, &GroupBox3},
      {Edit14, "Edit14", "", 100, 132, 189, 20, 0, &GroupBox3},
      // The Exit button may show an icon too.
      {Label14, "Label14", "ｱｲｺﾝ：", 16, 164, 80, 12, 0, &GroupBox3},
      {Edit15, "Edit15", "", 100, 160, 162, 20, 0, &GroupBox3},
      {Button6, "Button6", "...", 266, 160, 23, 20, 0, &GroupBox3},
      {RadioGroup2, "RadioGroup2", "ﾌｧｲﾙが無いときのﾎﾞﾀﾝ", 472, 212, 305, 41},
  };
  CreateControls(rows);

  RadioGroup1.SetColumns(3);
  RadioGroup1.SetItems({"通常表示", "最大化表示", "最小化表示"});
  RadioGroup2.SetColumns(3);
  RadioGroup2.SetItems({"そのまま表示", "無効にする", "隠す"});
  // Closed at first: the dialog is as it always was until the author asks for more.
  GroupBox3.SetVisible(false);
  RadioGroup2.SetVisible(false);
  struct TStep {
    TUpDown& steps;
    TEdit& field;
    int min, max, position;
  };
  for (const TStep& step : {TStep{UpDown2, Edit2, 0, 1280, 0}, TStep{UpDown3, Edit3, 0, 1024, 0},
                            TStep{UpDown4, Edit4, 1, 1280, 1}, TStep{UpDown5, Edit5, 1, 1024, 1}}) {
    step.steps.Associate(step.field);
    step.steps.SetRange(step.min, step.max);
    step.steps.SetPosition(step.position);
  }
  BitBtn1.SetKind(bkOK);
  BitBtn2.SetKind(bkCancel);

  OpenDialog1.Title = "起動するﾌｧｲﾙの選択";
  OpenDialog1.Filter = {{"実行ﾌｧｲﾙ (*.exe)", "*.exe"},
                        {"ﾃｷｽﾄﾌｧｲﾙ (*.txt)", "*.txt"},
                        {"HTMLﾌｧｲﾙ (*.html;*.htm)", "*.html;*.htm"},
                        {"ﾋﾞｯﾄﾏｯﾌﾟﾌｧｲﾙ (*.bmp)", "*.bmp"},
                        {"すべてのﾌｧｲﾙ (*.*)", "*.*"}};
  OpenDialog1.FilterIndex = 1;

  ListBox1.OnClick = [this] { ListBox1Click(); };
  Edit1.OnChange = [this] { Edit1Change(); };
  // Every change of a field goes to the entry shown at once. A number field
  // converts every keystroke, once shown: a text that is not a number raises
  // the conversion error, and the entry keeps the number it had.
  for (const TTextField& f : kTextFields) {
    if (f.Member == &TCommand::Caption) continue;
    (this->*f.Field).OnChange = [this, &f] {
      Commands[Current].*f.Member = (this->*f.Field).Text();
    };
  }
  for (const TNumberField& f : kNumberFields) {
    (this->*f.Field).OnChange = [this, &f] {
      if (Ready) Commands[Current].*f.Member = StrToInt((this->*f.Field).Text());
    };
  }
  for (const TFlagField& f : kFlagFields)
    (this->*f.Box).OnClick = [this, &f] { Commands[Current].*f.Member = (this->*f.Box).Checked(); };
  RadioGroup1.OnClick = [this] { RadioGroup1Click(); };
  Button1.OnClick = [this] { Button1Click(); };
  for (const TBrowseField& f : kBrowseFields) {
    (this->*f.Button).OnClick = [this, &f] {
      if (const auto stored = BrowseForFile(OpenDialog1, Window(), Folder, Encoding, f.Name))
        (this->*f.Field).SetText(*stored);
    };
  }
  Button5.OnClick = [this] { Button5Click(); };
  Button6.OnClick = [this] { Button6Click(); };
  RadioGroup2.OnClick = [this] { RadioGroup2Click(); };
  BtnMore.OnClick = [this] { BtnMoreClick(); };
  BitBtn1.OnClick = [this] { BitBtn1Click(); };
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };

  Form3 = this;
  DoCreate();
}

TForm3::~TForm3() {
  if (Form3 == this) Form3 = nullptr;
}

std::optional<TCommands> TForm3::Edit(const TCommands& commands, TTextEncoding encoding) {
  Commands = commands;
  Encoding = encoding;
  if (ShowModal() != mrOk) return std::nullopt;
  return Commands;
}

void TForm3::FormCreate() {
  Ready = false;
  OpenDialog1.InitialDir = Folder;
  OpenDialog2.InitialDir = Folder;
  SetCaption("各ﾎﾞﾀﾝの設定");
  Current = 1;
}

void TForm3::FormShow() {
  Ready = true;
  ListBox1.Clear();
  for (int n = 1; n <= kCommandCount; ++n)
    ListBox1.Add(Commands[n].Caption);
  ListBox1.SetItemIndex(Current - 1);
  UpdateList();
}

void TForm3::UpdateList() {
  const int line = ListBox1.ItemIndex();
  if (line < 0) return; // nothing selected: keep the entry shown
  // Current first: the changes the fields report while they fill belong to
  // the entry now shown. The copy keeps the values to show while those
  // changes store into the entry.
  Current = line + 1;
  const TCommand entry = Commands[Current];
  const bool exitButton = Current == kCommandCount;
  for (const TTextField& f : kTextFields) {
    TEdit& field = this->*f.Field;
    field.SetText(exitButton && f.ExitShows ? f.ExitShows : entry.*f.Member);
    if (f.CommandOnly) field.SetEnabled(!exitButton);
  }
  for (const TNumberField& f : kNumberFields)
    (this->*f.Field).SetText(IntToStr(entry.*f.Member));
  for (const TFlagField& f : kFlagFields) {
    TCheckBox& box = this->*f.Box;
    if (f.CommandOnly) box.SetEnabled(!exitButton);
    box.SetChecked(entry.*f.Member);
  }
  RadioGroup1.SetEnabled(!exitButton);
  Button1.SetEnabled(!exitButton);
  for (const TBrowseField& f : kBrowseFields)
    (this->*f.Button).SetEnabled(!exitButton);
  Button5.SetEnabled(!exitButton);
  RadioGroup2.SetEnabled(!exitButton);
  // The entry's word as it stands: selecting its item stores nothing new.
  RadioGroup2.SetItemIndex(static_cast<int>(MissingActionOf(entry.IfMissing)));

  // Any other code (from a hand-edited menu file) leaves the selection as it
  // is, and the entry keeps its code.
  const auto item = std::find(kShowOfItem.begin(), kShowOfItem.end(), entry.Show);
  if (item != kShowOfItem.end())
    RadioGroup1.SetItemIndex(static_cast<int>(std::distance(kShowOfItem.begin(), item)));
}

void TForm3::ListBox1Click() {
  UpdateList();
}

void TForm3::Edit1Change() {
  // The caption is never empty: setting the number reports a change of its
  // own, which stores it.
  if (Edit1.Text().empty()) Edit1.SetText(IntToStr(Current));
  // Read again after a possible refill: clearing the caption of entry 7 leaves "7" here, not an
  // empty text.
  const std::string caption = Edit1.Text();
  Commands[Current].Caption = caption;
  // Keeps the visible list in step with the working copy while the user types.
  ListBox1.SetItem(Current - 1, caption);
}

// The reverse of the lookup in UpdateList: item 1 stores SW_SHOWMAXIMIZED, which UpdateList finds
// at index 1 again. An index outside the table, such as a negative one, leaves the entry's code
// alone.
void TForm3::RadioGroup1Click() {
  const int item = RadioGroup1.ItemIndex();
  if (item >= 0 && item < static_cast<int>(kShowOfItem.size()))
    Commands[Current].Show = kShowOfItem[static_cast<std::size_t>(item)];
}

void TForm3::Button1Click() {
  if (const auto stored =
          BrowseForFile(OpenDialog1, Window(), Folder, Encoding, "起動 ｺﾏﾝﾄﾞ or ﾌｧｲﾙ"))
    Edit6.SetText(*stored);
}

void TForm3::RadioGroup2Click() {
  const int item = RadioGroup2.ItemIndex();
  if (item < 0 || item >= static_cast<int>(kMissingWordOfItem.size())) return;
  // A word the file spells its own way, or none, stays while it means the item.
  std::string& word = Commands[Current].IfMissing;
  if (static_cast<int>(MissingActionOf(word)) != item)
    word = kMissingWordOfItem[static_cast<std::size_t>(item)];
}

void TForm3::Button5Click() {
  // The working folder is the folder of the file chosen in it.
  OpenDialog2.Title = "作業ﾌｫﾙﾀﾞの選択 (ﾌｫﾙﾀﾞ内のﾌｧｲﾙを選んでください)";
  OpenDialog2.Filter = {{"すべてのﾌｧｲﾙ (*.*)", "*.*"}};
  OpenDialog2.FilterIndex = 1;
  const auto stored = BrowseForFile(OpenDialog2, Window(), Folder, Encoding, "作業ﾌｫﾙﾀﾞ");
  if (!stored) return;
  // The chosen file's folder, keeping the separator where the folder alone
  // would not name it (".\" for the program folder, "C:\" for a drive's root).
  const std::size_t separator = stored->rfind('\\');
  if (separator == std::string::npos) return;
  std::string folder = stored->substr(0, separator);
  if (folder == "." || folder.ends_with(':')) folder += '\\';
  Edit13.SetText(folder);
}

void TForm3::Button6Click() {
  OpenDialog2.Title = "ﾎﾞﾀﾝのｱｲｺﾝの指定";
  OpenDialog2.Filter = {{"ｱｲｺﾝ・画像ﾌｧｲﾙ (*.ico;*.png;*.jpg;*.jpeg;*.gif;*.bmp)",
                         "*.ico;*.png;*.jpg;*.jpeg;*.gif;*.bmp"},
                        {"ｱｲｺﾝﾌｧｲﾙ (*.ico)", "*.ico"},
                        {"すべてのﾌｧｲﾙ (*.*)", "*.*"}};
  OpenDialog2.FilterIndex = 1;
  if (const auto stored = BrowseForFile(OpenDialog2, Window(), Folder, Encoding, "ｱｲｺﾝ"))
    Edit15.SetText(*stored);
}

void TForm3::BtnMoreClick() {
  Extended = !Extended;
  GroupBox3.SetVisible(Extended);
  RadioGroup2.SetVisible(Extended);
  BtnMore.SetCaption(Extended ? "<< 詳細" : "詳細 >>");
  SetClientSize(Extended ? kExtendedWidth : kClientWidth, kClientHeight);
}

bool TForm3::RefuseUnstorableEntry() {
  for (int n = 1; n <= kCommandCount; ++n) {
    for (const TTextField& f : kTextFields) {
      const std::string& text = Commands[n].*f.Member;
      if (!FindUnstorable(text, Encoding)) continue;
      // The entry and its field first, so that the author sees the text meant.
      if (n != Current) {
        ListBox1.SetItemIndex(n - 1);
        UpdateList();
      }
      (this->*f.Field).SetFocus();
      RefuseUnstorable(Window(), Concat({"B", IntToStr(n), " ", f.Name}), text, Encoding);
      return true;
    }
  }
  return false;
}

void TForm3::BitBtn1Click() {
  if (RefuseUnstorableEntry()) SetModalResult(mrNone);
}
