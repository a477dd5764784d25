// A launcher window started from a menu file of the test's own, in a folder
// of its own, as the program's main routine creates it.
#pragma once

#include "UMain.h"

#include <gtest/gtest.h>

#include <filesystem>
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

void WriteFile(const std::filesystem::path& file, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& file);
