// The launcher window built in-process, as the program's main routine builds
// it, from a menu file of the test's own in a fresh program folder; the
// launcher with one of its dialogs, opened through its pop-up items; and the
// means to look at them the way the system sees them.
#pragma once

#include "toolkit_helpers.h"

#include "core/menudata.h"
#include "forms/UMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LauncherTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the program folder's menu file Vornel.dat, one line per UTF-8
  // text, lines ended with CR LF, in the encoding (Shift-JIS unless said).
  void WriteMenu(std::initializer_list<std::string_view> lines,
                 TTextEncoding encoding = TTextEncoding::ShiftJis);
  std::filesystem::path MenuFile() const { return folder_.Path() / L"Vornel.dat"; }
  const std::filesystem::path& Folder() const { return folder_.Path(); }

  // Creates the launcher of folder\Vornel.exe: it loads the menu file and
  // makes the folder the current directory.
  TForm1& Open();
  // Shows it, as the message loop does first.
  TForm1& OpenShown();
  // The menu file as the launcher's close left it.
  TMenuModel CloseAndReadBack();

  TForm1& Launcher() { return *launcher_; }
  HWND Window() const { return launcher_->EnsureWindow(); }
  HWND ButtonWindow(int n) const { return GetDlgItem(launcher_->EnsureWindow(), 1000 + n); }

  std::unique_ptr<TForm1> launcher_;

private:
  TTempDir folder_;
  std::wstring originalDirectory_;
};

// The launcher's dialogs with this one alone among them.
TEditorDialogs OnlyDialog(TForm2& dialog);
TEditorDialogs OnlyDialog(TForm3& dialog);
TEditorDialogs OnlyDialog(TAboutBox& dialog);
TEditorDialogs OnlyDialog(TTabOrdDlg& dialog);

// The dialog is created after the launcher and handed to it, as the main
// routine does with all four. A shown launcher is the active window its
// dialogs open over; a hidden one leaves them no owner.
template <class Dialog> class LauncherDialogTest : public LauncherTest {
protected:
  explicit LauncherDialogTest(bool shown) : shown_(shown) {}
  // Writes the menu file (unless `menu` is null: no file) from its UTF-8
  // text in the encoding, starts the launcher on it and makes the dialog.
  void Start(const char* menu, TTextEncoding encoding = TTextEncoding::ShiftJis) {
    if (menu) WriteBytes(MenuFile(), MenuFileBytes(menu, encoding));
    Application.Initialize();
    Open();
    ASSERT_FALSE(launcher_->StartFailed());
    if (shown_) launcher_->Show();
    dialog_ = std::make_unique<Dialog>(*launcher_);
    launcher_->UseDialogs(OnlyDialog(*dialog_));
  }
  void TearDown() override {
    // The dialog's own end runs while the launcher still stands, which then
    // shows it no more.
    if (launcher_) launcher_->UseDialogs({});
    if (dialog_) dialog_->DoDestroy();
    dialog_.reset();
    LauncherTest::TearDown();
  }
  // Chooses the launcher's pop-up item; the script runs inside the dialog's
  // loop and must end it.
  void Open(TMenuItem& item, TModalScript&) { item.Click(); }
  // The same with a script of one step: `action` runs once the dialog shows.
  void OpenWhenShown(TMenuItem& item, std::function<void()> action) {
    TModalScript script;
    script.WhenShown(*dialog_, std::move(action));
    Open(item, script);
    ASSERT_TRUE(script.Finished()) << script.Failure();
  }
  using LauncherTest::Open;

  std::unique_ptr<Dialog> dialog_;

private:
  bool shown_;
};

// A child's rectangle in its parent's client coordinates.
RECT ChildRect(HWND child);
bool HasStyle(HWND window, LONG style);
// A window's text as the screen shows it, in UTF-8.
std::string ShownText(HWND window);
// The tool-tip text the form's tool-tip control holds for a child; empty
// when the child has none.
std::wstring ToolTipOf(HWND form, HWND child);
// The buttons' numbers in the order the Tab key visits them, from the first
// control of the window on.
std::vector<int> KeyboardTabOrder(HWND form);

// What a message box showed before it was answered.
struct TBoxSeen {
  bool shown = false;
  std::wstring caption, text;
  HWND owner = nullptr;
  bool ownerEnabled = true;
  std::vector<int> buttons; // the IDs of its push buttons among IDOK..IDNO
};

// Answers the next message box of this thread with the button `answer`,
// noting what it showed.
class TBoxAnswer {
public:
  TBoxAnswer(TBoxSeen& seen, int answer);

private:
  TModalScript script_;
};
