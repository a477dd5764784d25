/*
 * Starts the launcher in a folder named after the running test and clears the folder away
 * afterwards. StartLauncher sets the paths, writes the menu and only then creates the window,
 * which loads the file. CloseAndReadBack and TearDown rely on the paths it set.
 */
#include "launcher_folder.h"

#include "core/inifile.h"

#include <fstream>
#include <iterator>

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives an empty string, the same as an empty file.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ShownText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return Narrow(text);
}

void LauncherInFolder::StartLauncher(const char* menu) {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  folder_ = std::filesystem::temp_directory_path() / area_ / test->name();
  // The path is the same on every run, so anything an earlier run left must go first.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  menuFile_ = folder_ / "Vornel.dat";
  if (menu) WriteFile(menuFile_, menu);

  Application.Initialize();
  Application.SetTitle("Tavrelix");
  launcher_ = std::make_unique<TForm1>(TLauncherStart{folder_ / "Vornel.exe", std::nullopt});
  // A failed assertion returns from this function only; a caller has to check HasFatalFailure
  // before it uses the launcher.
  ASSERT_FALSE(launcher_->StartFailed());
  if (shown_) launcher_->Show();
}

TMenuModel LauncherInFolder::CloseAndReadBack() {
  launcher_->Close();
  TMenuModel model;
  ReadIniFile(model, TIniFile(menuFile_), "Tavrelix");
  return model;
}

void LauncherInFolder::TearDown() {
  launcher_.reset();
  PumpMessages();
  std::error_code ignored;
  // Out of the folder first: the launcher made it the current directory.
  std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
  std::filesystem::remove_all(folder_, ignored);
}
