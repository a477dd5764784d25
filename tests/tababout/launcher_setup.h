// A launcher window started from a menu file of the test's own, in a folder
// of its own, as the program's main routine creates it.
#pragma once

#include "UMain.h"
#include "modal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class LauncherTest : public testing::Test {
protected:
  void TearDown() override;

  // Writes the menu file (unless `menu` is null: no file) and starts the
  // launcher on it.
  void StartLauncher(const char* menu);
  // The menu file as the launcher's close left it.
  TMenuModel CloseAndReadBack();

  std::filesystem::path folder_;
  std::filesystem::path menuFile_;
  std::unique_ptr<TForm1> launcher_;
};

// The launcher with one of its dialogs, created after it as the main routine
// creates them.
template <class Dialog> class LauncherWithDialog : public LauncherTest {
protected:
  void Start(const char* menu) {
    StartLauncher(menu);
    dialog_ = std::make_unique<Dialog>();
  }
  void TearDown() override {
    dialog_.reset();
    LauncherTest::TearDown();
  }
  // Chooses the launcher's pop-up item; `action` runs inside the dialog's loop
  // and must end it.
  void Open(TMenuItem& item, std::function<void()> action) {
    TInsideModal inside(*dialog_, std::move(action));
    item.Click();
    ASSERT_TRUE(inside.Ran());
  }

  std::unique_ptr<Dialog> dialog_;
};

void WriteFile(const std::filesystem::path& file, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& file);
