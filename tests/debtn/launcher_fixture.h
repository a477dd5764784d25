// A launcher built from a menu file of the tests' own, with its button
// settings dialog, and what the tests read from both.
#pragma once

#include "script.h"

#include "DeBtn.h"
#include "UMain.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class LauncherWithDialog : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the dialog through the launcher's pop-up item; the script runs
  // inside its loop and must end it.
  void OpenDialog(TScript& script);

  // The launcher's entry n and its button.
  const TCommand& Entry(int n) const;
  TControl& Button(int n) const;

  // The menu file as the launcher saved it at close.
  TMenuModel CloseAndReadBack();

  std::filesystem::path folder_;
  std::filesystem::path menuFile_;
  std::unique_ptr<TForm1> launcher_;
  std::unique_ptr<TForm3> dialog_;
};

void WriteTestFile(const std::filesystem::path& file, const std::string& bytes);

// A control's text as the screen shows it, in code page 932.
std::string ShownText(HWND control);

// The menu the tests start from (code page 932).
extern const char* const kMenu;
