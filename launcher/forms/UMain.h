// The launcher window: the 24 buttons built from the menu file, the background
// picture and icon, the pop-up menu, the clicks and the save at close.
//
// The menu's state is the window's own: its properties (caption, client size,
// colour, Font()) and the private fields below. Everything else sees it as a
// menu model (Model()) and changes it only through ApplyModel. The pop-up
// menu's editors (UMainMenu.cpp) give each dialog the part of the model it
// edits and apply what the dialog hands back.
#pragma once

#include "core/inifile.h"
#include "core/launch.h"
#include "core/menudata.h"
#include "core/menufile.h"
#include "toolkit/toolkit.h"
#include "base/path.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The buttons by entry number: 1 to 23 the command buttons, 24 the Exit button.
class TButtonTable {
public:
  // Throws TError for a number outside 1 to 24.
  TButton*& operator[](int n);
  TButton* operator[](int n) const;

private:
  std::array<TButton*, kCommandCount> buttons_{};
};

class TForm2;
class TForm3;
class TAboutBox;
class TTabOrdDlg;

// The editor dialogs that the pop-up items show, each made after the launcher
// and for it. A dialog left out (null) makes its item do nothing.
struct TEditorDialogs {
  TForm2* Design = nullptr;
  TForm3* Buttons = nullptr;
  TAboutBox* About = nullptr;
  TTabOrdDlg* TabOrder = nullptr;
};

// Where the launcher starts from: the running program and its first
// command-line argument, which names the menu file.
struct TLauncherStart {
  TPath Executable;
  std::optional<TPath> MenuArgument;
  // The user's UI language as a locale name ("en-US"): a menu file of its own
  // comes before the program's (MenuFileCandidates). Empty for none.
  std::string UiLanguage = {};

  // The running process's executable and command line.
  static TLauncherStart FromProcess();
};

class TForm1 : public TForm {
public:
  // The launcher of the running program.
  TForm1();
  // The launcher of the program at start.Executable: its folder is the
  // program folder, which start-up makes the current directory.
  explicit TForm1(TLauncherStart start);
  ~TForm1() override;

  TButton Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8;
  TButton Button9, Button10, Button11, Button12, Button13, Button14, Button15, Button16;
  TButton Button17, Button18, Button19, Button20, Button21, Button22, Button23;
  TButton BtnExit;
  TPopupMenu PopupMenu1;
  TMenuItem mnuForm, About1, mnuTab, Exit1, N1, N4, mnuButton, mnuReadMe;

  void FormCreate();
  void FormPaint();
  void FormClose(TCloseAction& action);
  void BtnExitClick();
  // Shared by Button1 .. Button23: acts on the entry the sender's Tag names.
  void BtnClick(const TControl& sender);
  void mnuReadMeClick();
  // The pop-up menu's editors: each shows its dialog, when the launcher has
  // one (UseDialogs), with the part of the menu it edits.
  void mnuFormClick();
  void mnuTabClick();
  void mnuButtonClick();
  void About1Click();

  // The dialogs the pop-up items show from now on; they must stay while the
  // launcher can show them. Without this call the items do nothing.
  void UseDialogs(const TEditorDialogs& dialogs) noexcept { Dialogs = dialogs; }

  // The menu as this window holds it.
  TMenuModel Model() const;
  // The one way the menu changes: the window takes the model's values, then
  // its buttons (SetButton), and its picture, icon and frame (SetBkImage).
  void ApplyModel(const TMenuModel& model);

  // The load and the save of the menu file, between the file and this window.
  void ReadIniFile();
  void WriteIniFile();

  // The folder of the program, ending with its separator.
  const TPath& ProgramFolder() const noexcept { return programFolder_; }
  // The menu file: open from start-up until the close, null before and after.
  const TIniFile* MenuFile() const noexcept { return IniFile ? &*IniFile : nullptr; }
  // Entry n's button (1 to 24); throws TError for another number.
  TButton& EntryButton(int n) const { return *Buttons[n]; }
  // The background picture: whenever the menu names one, that file's picture.
  const TBitmap& Picture() const noexcept { return Bitmap; }
  // The program's built-in icon, which the window shows when the menu names
  // none or one that cannot be read.
  const TIcon& BuiltInIcon() const noexcept { return SavedIcon; }
  // Whether start-up stopped before the window was built (an error box has
  // then been shown); such a window is never run or saved.
  bool StartFailed() const noexcept { return !started_; }

  // The platform services behind the window's logic: the real ones (question
  // box, shell, its own close, file attributes, the machine), which tests may
  // replace.
  TLaunchServices Services;

private:
  // Applies the 24 entries to the buttons, then their tab order.
  void SetButton();
  // Entry n's button icon (its Icon key); empty for none, and for one that
  // cannot be loaded.
  TIcon ButtonIcon(int n) const;
  // Loads picture and icon, sets the application's icon and title, applies
  // the frame keeping the client size.
  void SetBkImage();
  // Entry n's button as the form definition names it.
  TButtonTable DesignButtons();

  // The background picture; whenever ImageFile is not empty it holds that
  // file's picture.
  TBitmap Bitmap;
  // The program's built-in icon, copied at start-up before the menu file is read.
  TIcon SavedIcon;
  // The menu file: open from start-up until the close.
  std::optional<TIniFile> IniFile;
  std::string ImageFile;
  std::string IconFile;
  TCommands Commands;
  TButtonTable Buttons;
  std::int32_t ImageLeft = 0;
  std::int32_t ImageTop = 0;
  bool HideBar = false;
  // The menu file's encoding as the load found it: the editors refuse a text
  // it cannot hold.
  TTextEncoding FileEncoding = TTextEncoding::ShiftJis;
  // What the pop-up items show.
  TEditorDialogs Dialogs;

  TLauncherStart start_;
  TPath programFolder_;
  bool started_ = false;
};

extern TForm1* Form1;
