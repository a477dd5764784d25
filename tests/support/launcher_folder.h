// A launcher window started in-process, as the program's main routine starts
// it, from a menu file of the test's own in a program folder of its own; and
// the launcher with one of its dialogs, opened through its pop-up items.
#pragma once

#include "modal_script.h"
#include "toolkit_helpers.h"

#include "forms/UMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class LauncherInFolder : public testing::Test {
protected:
  // The folders lie under <temporary folder>/<area>. A shown launcher is the
  // active window its dialogs open over; a hidden one leaves them no owner.
  LauncherInFolder(const char* area, bool shown) : area_(area), shown_(shown) {}
  void TearDown() override;

  // Makes the folder <area>/<test name>, writes the menu file beside the
  // program (unless `menu` is null: no file) and starts the launcher on it.
  // The launcher makes the folder the current directory.
  void StartLauncher(const char* menu);
  // The menu file as the launcher's close left it.
  TMenuModel CloseAndReadBack();

  std::filesystem::path folder_;
  std::filesystem::path menuFile_;
  std::unique_ptr<TForm1> launcher_;

private:
  const char* area_;
  bool shown_;
};

// The dialog is created after the launcher, as the main routine creates them.
template <class Dialog> class LauncherDialogTest : public LauncherInFolder {
protected:
  using LauncherInFolder::LauncherInFolder;
  void Start(const char* menu) {
    StartLauncher(menu);
    if (HasFatalFailure()) return;
    dialog_ = std::make_unique<Dialog>(*launcher_);
  }
  void TearDown() override {
    // The dialog's own end runs while the launcher still stands.
    if (dialog_) dialog_->DoDestroy();
    dialog_.reset();
    LauncherInFolder::TearDown();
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

  std::unique_ptr<Dialog> dialog_;
};

std::string ReadFile(const std::filesystem::path& file);
// A window's text as the screen shows it, in code page 932.
std::string ShownText(HWND window);
