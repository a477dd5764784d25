#include "forms/UMain.h"
#include "core/menufile.h"

#include "core/closing.h"
#include "core/ioerror.h"
#include "core/paths.h"
#include "forms/shellservices.h"
#include "core/taborder.h"

#include "base/bytetext.h"
#include "base/error.h"
#include "core/inttext.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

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
  // The caller reads GetLastError directly after the failed call, before another system call can
  // replace the code.
  explicit EInOutError(unsigned long code) : TError(IoErrorText(code)) {}
};

} // namespace

// Button 1 sits in slot 0 and button 24 in slot 23; the numbers 0 and 25 throw instead of reaching
// outside the array.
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
  // The form definition: in tab order, three columns of eight design
  // positions 128 pixels apart across and 24 down; button n has the control
  // ID 1000 + n and the caption n, the Exit button its own caption.
  std::array<std::string, kCommandCount> names, captions;
  std::vector<TControlRow> rows;
  rows.reserve(kCommandCount);
  for (int n = 1; n <= kCommandCount; ++n) {
    const bool exitButton = n == kCommandCount;
    names[n - 1] = exitButton ? "BtnExit" : Concat({"Button", IntToStr(n)});
    captions[n - 1] = exitButton ? "終了(&X)" : IntToStr(n);
    rows.push_back({*buttons[n], names[n - 1].c_str(), captions[n - 1].c_str(), 128 * ((n - 1) / 8),
                    24 * ((n - 1) % 8), kButtonWidth, kButtonHeight, 1000 + n});
  }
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
  mnuForm.OnClick = [this] { mnuFormClick(); };
  mnuTab.OnClick = [this] { mnuTabClick(); };
  mnuButton.OnClick = [this] { mnuButtonClick(); };
  mnuReadMe.OnClick = [this] { mnuReadMeClick(); };
  About1.OnClick = [this] { About1Click(); };
  Exit1.OnClick = [this] { BtnExitClick(); };

  Services.Ask = [this](const std::string& question) {
    // Owned by the launcher, which the box disables while it is shown.
    return ShowMessageBox(Window(), question, "確認", MB_YESNO) == IDYES;
  };
  Services.Open = ShellOpen;
  Services.OpenDocument = ShellOpenDocument;
  Services.Close = [this] { Close(); };
  Services.ReadAttributes = ReadFileAttributes;
  Services.Machine = NativeMachine();

  // The menu's own colour gives way to the system's under high contrast; the
  // menu file keeps it.
  SetFollowsHighContrast(true);

  OnCreate = [this] { FormCreate(); };
  OnPaint = [this] { FormPaint(); };
  OnClose = [this](TCloseAction& action) { FormClose(action); };

  Form1 = this;
  DoCreate();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

// The order of this array defines the button numbers: index 0 is button 1, and BtnExit must stay
// last as button 24.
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
  // The load applies the menu: the buttons, then the picture and the icon.
  ReadIniFile();
  started_ = true;
}

void TForm1::SetButton() {
  std::array<std::int32_t, kCommandCount> tabOrders{};
  for (int n = 1; n <= kCommandCount; ++n) {
    TButton& button = *Buttons[n];
    const TCommand& entry = Commands[n];
    button.SetBounds(entry.Left, entry.Top, entry.Width, entry.Height);
    button.SetCaption(entry.Caption);
    // A command button whose target file is missing may be hidden or greyed
    // out; its entry, and so the menu file, keeps its own visibility.
    const TButtonState state =
        n < kCommandCount
            ? ButtonStateOf(entry, Services.Machine, programFolder_, Services.ReadAttributes)
            : TButtonState{entry.Visible, true};
    button.SetVisible(state.Visible);
    button.SetEnabled(state.Enabled);
    button.SetHint(entry.Hint);
    button.SetIcon(ButtonIcon(n));
    tabOrders[static_cast<std::size_t>(n - 1)] = entry.TabOrder;
  }
  for (const TTabMove& move : TabOrderMoves(tabOrders))
    Buttons[move.Button]->SetTabOrder(move.Position);
}

TIcon TForm1::ButtonIcon(int n) const {
  const TCommand& entry = Commands[n];
  TIcon icon;
  if (entry.Icon.empty()) return icon;
  try {
    if (entry.Icon != "*") {
      icon.LoadFromFile(ResolveProgramRelative(entry.Icon, programFolder_));
    } else if (n < kCommandCount) {
      // The icon of what a click opens on this machine.
      const std::string& target = ChooseTarget(entry, Services.Machine);
      if (!target.empty()) icon.LoadFromShell(ProgramPath(target, programFolder_));
    }
  } catch (const std::exception&) {
    // An icon that cannot be loaded leaves the button as it was; the menu
    // file keeps its name.
    icon.Clear();
  }
  return icon;
}

void TForm1::SetBkImage() {
  // With an empty path the old bitmap may remain loaded, but FormPaint tests ImageFile and draws
  // nothing.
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
  // Covers both an empty path and a failed load, so removing a custom icon brings the saved one
  // back.
  if (!iconLoaded) Icon().Assign(SavedIcon);

  Application.Icon().Assign(Icon());
  Application.SetTitle(Caption());

  // Changing the border style changes how much of the window is client area. The size is noted
  // first and set again afterwards, so a client area of 400 by 200 keeps that size with or without
  // the title bar.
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
    // The write is passed as a callable, so SaveIfAllowed can decide on it from the menu's
    // AutoPopup setting and the file's attributes. It must come before the clean-up below, which
    // drops IniFile.
    SaveIfAllowed(PopupMenu1.AutoPopup(), IniFile->FileName(), Services.ReadAttributes,
                  [this] { WriteIniFile(); });
  }
  Bitmap.Clear();
  SavedIcon.Clear();
  // The empty optional marks the window as closed: a second close returns at the top, and the
  // About box stops looking for the file.
  IniFile.reset();
}

// Shared by the Exit button and the menu's exit item, so both take the same way out through
// FormClose and its save.
void TForm1::BtnExitClick() {
  Close();
}

void TForm1::BtnClick(const TControl& sender) {
  RunCommand(Commands[sender.Tag()], Services, programFolder_);
}

void TForm1::mnuReadMeClick() {
  OpenReadMe(programFolder_, Services);
}
