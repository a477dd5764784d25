/*
 * Sets up a launcher with its button dialog for the tests in this folder. SetUp writes a known
 * menu file into a folder named after the test and starts TForm1 as if its program lay there, then
 * creates TForm3. Tests open the dialog through the launcher's menu and look at entries and
 * buttons by number. CloseAndReadBack shows what reached the disk, and TearDown takes everything
 * down in reverse order.
 */
#include "launcher_fixture.h"

#include "inifile.h"

#include <fstream>

// The gaps are deliberate: entries such as 4, 6 and 8 have no section and 7 and 9 only a caption,
// so they show the load defaults. Entry 5 has a caption that is present but empty, which differs
// from a missing one.
const char* const kMenu = "[Form]\r\n"
                          "Title=ﾎﾞﾀﾝ設定の試験\r\n"
                          "[B1]\r\n"
                          "Caption=ｲﾝｽﾄｰﾙ\r\n"
                          "Command=setup.exe\r\n"
                          "Hint=最初のﾎﾞﾀﾝ\r\n"
                          "[B2]\r\n"
                          "Caption=説明書\r\n"
                          "Left=40\r\n"
                          "Top=30\r\n"
                          "Width=150\r\n"
                          "Height=30\r\n"
                          "Show=3\r\n"
                          "TabOrder=5\r\n"
                          "[B3]\r\n"
                          "Caption=ﾒﾓ帳\r\n"
                          "Command=notepad.exe\r\n"
                          "Param=readme.txt\r\n"
                          "Show=2\r\n"
                          "Exit=1\r\n"
                          "MsgFlag=1\r\n"
                          "MsgText=開きますか\r\n"
                          "[B5]\r\n"
                          "Caption=\r\n"
                          "Show=7\r\n"
                          "[B7]\r\n"
                          "Caption=七番目\r\n"
                          "[B9]\r\n"
                          "Caption=九番目\r\n"
                          "[B24]\r\n"
                          "Caption=終了(&X)\r\n"
                          "Command=keep.exe\r\n"
                          "Param=p\r\n";

void WriteTestFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ShownText(HWND control) {
  // Holds 1023 characters and the final zero, so longer window text comes back cut.
  wchar_t text[1024] = {};
  GetWindowTextW(control, text, 1024);
  return Narrow(text);
}

void LauncherWithDialog::SetUp() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  folder_ = std::filesystem::temp_directory_path() / "debtn" / test->name();
  // Clears what an aborted earlier run of the same test may have left, since the folder name does
  // not change between runs.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  // The launcher of a program in that folder: its menu file lies beside it.
  menuFile_ = folder_ / "VORNEL.dat";
  WriteTestFile(menuFile_, kMenu);

  Application.Initialize();
  Application.SetTitle("Tavrelix");
  // The executable is only a name here and is not created; without a menu argument the launcher
  // takes the .dat file of the same name beside it.
  launcher_ = std::make_unique<TForm1>(TLauncherStart{folder_ / "VORNEL.EXE", std::nullopt});
  ASSERT_FALSE(launcher_->StartFailed());
  dialog_ = std::make_unique<TForm3>();
}

void LauncherWithDialog::TearDown() {
  // The dialog goes before the launcher it was created after. Pending messages are handled once
  // both are gone and before the folder is deleted.
  dialog_.reset();
  launcher_.reset();
  Form3 = nullptr;
  PumpMessages();
  std::error_code ignored;
  // The launcher made its folder the current directory.
  std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
  std::filesystem::remove_all(folder_, ignored);
}

void LauncherWithDialog::OpenDialog(TScript&) {
  launcher_->mnuButton.Click();
}

const TCommand& LauncherWithDialog::Entry(int n) const {
  return launcher_->Commands[n];
}

TControl& LauncherWithDialog::Button(int n) const {
  return *launcher_->Buttons[n];
}

// Reads into a new model from the file, not from the launcher's memory. Keys missing there come
// back as load defaults.
TMenuModel LauncherWithDialog::CloseAndReadBack() {
  launcher_->Close();
  TMenuModel model;
  ReadIniFile(model, TIniFile(menuFile_), "Tavrelix");
  return model;
}
