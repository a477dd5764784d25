#include "forms/UMain.h"

#include "core/closing.h"
#include "core/ioerror.h"
#include "core/paths.h"
#include "forms/shellservices.h"
#include "core/taborder.h"

#include "base/error.h"
#include <utility>

TForm1* Form1 = nullptr;

namespace {

// The design values the menu model also starts from, held once in the core.
const TFormDesign kDesign = {"TForm1",
                             kDesignTitle,
                             240,
                             152,
                             kDesignClientWidth,
                             kDesignClientHeight,
                             bsSingle,
                             poScreenCenter,
                             kDesignColor,
                             {kDesignFontName, kDesignFontHeight, kDesignFontCharset}};

constexpr int kButtonWidth = kDefaultButtonWidth, kButtonHeight = kDefaultButtonHeight;

// The start-up's change of directory failed with a system error code.
class EInOutError : public TError {
public:
  explicit EInOutError(unsigned long code) : TError(IoErrorText(code)) {}
};

} // namespace

TButton*& TButtonTable::operator[](int n) {
  if (n < 1 || n > kCommandCount) throw TError("button number");
  return buttons_[static_cast<std::size_t>(n - 1)];
}

TButton* TButtonTable::operator[](int n) const {
  if (n < 1 || n > kCommandCount) throw TError("button number");
  return buttons_[static_cast<std::size_t>(n - 1)];
}

TForm1::TForm1() : TForm1(TLauncherStart::FromProcess()) {}

TForm1::TForm1(TLauncherStart start)
    : TForm(kDesign), start_(std::move(start)), programFolder_(::ProgramFolder(start_.Executable)) {
  const TButtonTable buttons = DesignButtons();
  // The form definition: three columns of design positions, in tab order;
  // button n has the control ID 1000 + n, the Exit button 1024.
  const TControlRow rows[] = {
      {Button1, "Button1", "1", 0, 0, kButtonWidth, kButtonHeight, 1001},
      {Button2, "Button2", "2", 0, 24, kButtonWidth, kButtonHeight, 1002},
      {Button3, "Button3", "3", 0, 48, kButtonWidth, kButtonHeight, 1003},
      {Button4, "Button4", "4", 0, 72, kButtonWidth, kButtonHeight, 1004},
      {Button5, "Button5", "5", 0, 96, kButtonWidth, kButtonHeight, 1005},
      {Button6, "Button6", "6", 0, 120, kButtonWidth, kButtonHeight, 1006},
      {Button7, "Button7", "7", 0, 144, kButtonWidth, kButtonHeight, 1007},
      {Button8, "Button8", "8", 0, 168, kButtonWidth, kButtonHeight, 1008},
      {Button9, "Button9", "9", 128, 0, kButtonWidth, kButtonHeight, 1009},
      {Button10, "Button10", "10", 128, 24, kButtonWidth, kButtonHeight, 1010},
      {Button11, "Button11", "11", 128, 48, kButtonWidth, kButtonHeight, 1011},
      {Button12, "Button12", "12", 128, 72, kButtonWidth, kButtonHeight, 1012},
      {Button13, "Button13", "13", 128, 96, kButtonWidth, kButtonHeight, 1013},
      {Button14, "Button14", "14", 128, 120, kButtonWidth, kButtonHeight, 1014},
      {Button15, "Button15", "15", 128, 144, kButtonWidth, kButtonHeight, 1015},
      {Button16, "Button16", "16", 128, 168, kButtonWidth, kButtonHeight, 1016},
      {Button17, "Button17", "17", 256, 0, kButtonWidth, kButtonHeight, 1017},
      {Button18, "Button18", "18", 256, 24, kButtonWidth, kButtonHeight, 1018},
      {Button19, "Button19", "19", 256, 48, kButtonWidth, kButtonHeight, 1019},
      {Button20, "Button20", "20", 256, 72, kButtonWidth, kButtonHeight, 1020},
      {Button21, "Button21", "21", 256, 96, kButtonWidth, kButtonHeight, 1021},
      {Button22, "Button22", "22", 256, 120, kButtonWidth, kButtonHeight, 1022},
      {Button23, "Button23", "23", 256, 144, kButtonWidth, kButtonHeight, 1023},
      {BtnExit, "BtnExit", "終了(&X)", 256, 168, kButtonWidth, kButtonHeight, 1024},
  };
  static_assert(std::size(rows) == kCommandCount);
  CreateControls(rows);

  for (int n = 1; n <= kCommandCount; ++n) {
    TButton& button = *buttons[n];
    button.SetTag(n);
    button.SetCursor(crHandPoint);
    button.SetShowHint(true);
    if (n < kCommandCount) button.OnClick = [this, &button] { BtnClick(button); };
  }
  BtnExit.OnClick = [this] { BtnExitClick(); };

  const TMenuRow items[] = {
      {mnuForm, "mnuForm", "ﾌｫｰﾑのﾃﾞｻﾞｲﾝ ..."},
      {mnuTab, "mnuTab", "ﾎﾞﾀﾝのﾀﾌﾞ順序 ..."},
      {mnuButton, "mnuButton", "各ﾎﾞﾀﾝの設定 ..."},
      {N1, "N1", "-"},
      {mnuReadMe, "mnuReadMe", "お読み下さい"},
      {About1, "About1", "ﾊﾞｰｼﾞｮﾝ情報 ..."},
      {N4, "N4", "-"},
      {Exit1, "Exit1", "終了"},
  };
  PopupMenu1.SetItems(items);
  SetPopupMenu(&PopupMenu1);
  mnuReadMe.OnClick = [this] { mnuReadMeClick(); };
  Exit1.OnClick = [this] { BtnExitClick(); };

  Services.Ask = [this](const std::string& question) {
    return AskYesNo(Handle(), question, "確認");
  };
  Services.Open = ShellOpen;
  Services.OpenDocument = ShellOpenDocument;
  Services.Close = [this] { Close(); };
  Services.ReadAttributes = ReadFileAttributes;

  OnCreate = [this] { FormCreate(); };
  OnPaint = [this] { FormPaint(); };
  OnClose = [this](TCloseAction& action) { FormClose(action); };

  Form1 = this;
  DoCreate();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

TButtonTable TForm1::DesignButtons() {
  TButton* const buttons[kCommandCount] = {
      &Button1,  &Button2,  &Button3,  &Button4,  &Button5,  &Button6,  &Button7,  &Button8,
      &Button9,  &Button10, &Button11, &Button12, &Button13, &Button14, &Button15, &Button16,
      &Button17, &Button18, &Button19, &Button20, &Button21, &Button22, &Button23, &BtnExit};
  TButtonTable table;
  for (int n = 1; n <= kCommandCount; ++n)
    table[n] = buttons[n - 1];
  return table;
}

void TForm1::FormCreate() {
  Buttons = DesignButtons();

  IniFile.emplace(
      FindMenuFile(MenuFileCandidates(start_.Executable, start_.MenuArgument, start_.UiLanguage),
                   Services.ReadAttributes));
  Bitmap.Clear();
  // Relative commands and pictures are found from here on.
  if (!SetCurrentDirectoryW(programFolder_.c_str())) throw EInOutError(GetLastError());
  SavedIcon.Assign(Application.Icon());
  ReadIniFile();
  SetButton();
  SetBkImage();
  started_ = true;
}

void TForm1::SetButton() {
  std::array<std::int32_t, kCommandCount> tabOrders{};
  for (int n = 1; n <= kCommandCount; ++n) {
    TButton& button = *Buttons[n];
    const TCommand& entry = Commands[n];
    button.SetBounds(entry.Left, entry.Top, entry.Width, entry.Height);
    button.SetCaption(entry.Caption);
    button.SetVisible(entry.Visible);
    button.SetHint(entry.Hint);
    tabOrders[static_cast<std::size_t>(n - 1)] = entry.TabOrder;
  }
  for (const TTabMove& move : TabOrderMoves(tabOrders))
    Buttons[move.Button]->SetTabOrder(move.Position);
}

void TForm1::SetBkImage() {
  if (!ImageFile.empty()) {
    try {
      Bitmap.LoadFromFile(ResolveProgramRelative(ImageFile, programFolder_));
    } catch (const std::exception&) {
      // A broken picture reference is dropped silently; the next save
      // removes it from the menu file.
      ImageFile.clear();
      Bitmap.Clear();
    }
  }

  bool iconLoaded = false;
  if (!IconFile.empty()) {
    try {
      Icon().LoadFromFile(ResolveProgramRelative(IconFile, programFolder_));
      iconLoaded = true;
    } catch (const std::exception&) {
      IconFile.clear();
    }
  }
  if (!iconLoaded) Icon().Assign(SavedIcon);

  Application.Icon().Assign(Icon());
  Application.SetTitle(Caption());

  const int width = ClientWidth();
  const int height = ClientHeight();
  SetBorderStyle(HideBar ? bsNone : bsSingle);
  SetClientSize(width, height);
}

void TForm1::FormPaint() {
  if (!ImageFile.empty()) Canvas().Draw(ImageLeft, ImageTop, Bitmap);
}

void TForm1::FormClose(TCloseAction&) {
  if (!IniFile) return; // closed before: nothing is left to save
  // A window whose start-up stopped holds no loaded menu: saving it would
  // overwrite the file with empty values.
  if (started_) {
    SaveIfAllowed(PopupMenu1.AutoPopup(), IniFile->FileName(), Services.ReadAttributes,
                  [this] { WriteIniFile(); });
  }
  Bitmap.Clear();
  SavedIcon.Clear();
  IniFile.reset();
}

void TForm1::BtnExitClick() {
  Close();
}

void TForm1::BtnClick(const TControl& sender) {
  RunCommand(Commands[sender.Tag()], Services);
}

void TForm1::mnuReadMeClick() {
  OpenReadMe(programFolder_, Services);
}
