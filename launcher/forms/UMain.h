// The launcher window: the 24 buttons built from the menu file, the background
// picture and icon, the pop-up menu, the clicks and the save at close.
//
// The dialogs stand above this window and read and change it directly, so the
// state they need is public: the window's own properties (caption, client
// size, colour, Font()), the fields ImageFile, IconFile, ImageLeft, ImageTop,
// HideBar, Commands, Buttons and IniFile, and the operations SetButton and
// SetBkImage. Each dialog's unit defines the pop-up handler that shows it
// (mnuFormClick in Deform.cpp, mnuButtonClick in DeBtn.cpp, mnuTabClick in
// UTabord.cpp, About1Click in UAbout.cpp) and wires its item when the dialog
// is created; this unit does not know the dialogs.
#pragma once

#include "core/inifile.h"
#include "core/launch.h"
#include "core/menudata.h"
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

// The platform services behind the window's logic; the window starts with the
// real ones (question box, shell, its own close, file attributes) and tests
// may replace any of them.
struct TLauncherServices : TLaunchServices {
  TAttributeReader ReadAttributes;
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
  // Applies the 24 entries to the buttons, then their tab order.
  void SetButton();
  // Loads picture and icon, sets the application's icon and title, applies
  // the frame keeping the client size.
  void SetBkImage();
  void BtnExitClick();
  // Shared by Button1 .. Button23: acts on the entry the sender's Tag names.
  void BtnClick(const TControl& sender);
  void mnuReadMeClick();
  // Defined by the dialogs' units.
  void mnuFormClick();
  void mnuTabClick();
  void mnuButtonClick();
  void About1Click();

  // The load and the save of the menu file, between the file and this window.
  void ReadIniFile();
  void WriteIniFile();

  // The folder of the program, ending with its separator.
  const TPath& ProgramFolder() const noexcept { return programFolder_; }
  // Whether start-up stopped before the window was built (an error box has
  // then been shown); such a window is never run or saved.
  bool StartFailed() const noexcept { return !started_; }

  TLauncherServices Services;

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

private:
  // Entry n's button as the form definition names it.
  TButtonTable DesignButtons();
  TMenuModel Model() const;
  void ApplyModel(const TMenuModel& model);

  TLauncherStart start_;
  TPath programFolder_;
  bool started_ = false;
};

extern TForm1* Form1;
