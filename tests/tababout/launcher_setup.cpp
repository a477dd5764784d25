/*
 * Gives a test its own launcher on a fresh folder named after the test, reads the menu file back
 * once the launcher has closed, and clears away window, messages and folder afterwards.
 */
#include "launcher_setup.h"

#include "modal.h"

#include <fstream>
#include <iterator>

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  // Binary mode keeps line ends as passed; text mode on Windows would write CR LF as CR CR LF.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void LauncherTest::StartLauncher(const char* menu) {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  folder_ = std::filesystem::temp_directory_path() / "tababout" / test->name();
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  menuFile_ = folder_ / "Vornel.dat";
  if (menu) WriteFile(menuFile_, menu);

  Application.Initialize();
  Application.SetTitle("Tavrelix");
  launcher_ = std::make_unique<TForm1>(TLauncherStart{folder_ / "Vornel.exe", std::nullopt});
  ASSERT_FALSE(launcher_->StartFailed());
  launcher_->Show();
}

TMenuModel LauncherTest::CloseAndReadBack() {
  launcher_->Close();
  TMenuModel model;
  ReadIniFile(model, TIniFile(menuFile_), "Tavrelix");
  return model;
}

void LauncherTest::TearDown() {
  launcher_.reset();
  PumpMessages();
  std::error_code ignored;
  // Windows won't remove a directory that is a process's current one, so the process steps out
  // first.
  std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
  std::filesystem::remove_all(folder_, ignored);
}
