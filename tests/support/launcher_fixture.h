// The launcher window built in-process from a menu file in a fresh program
// folder, and the means to look at it the way the system sees it.
#pragma once

#include "forms/UMain.h"
#include "toolkit_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class LauncherTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the program folder's menu file Vornel.dat, one line per text
  // (code page 932 bytes), lines ended with CR LF.
  void WriteMenu(std::initializer_list<std::string_view> lines);
  std::filesystem::path MenuFile() const { return folder_.Path() / L"Vornel.dat"; }
  const std::filesystem::path& Folder() const { return folder_.Path(); }

  // Creates the launcher of folder\Vornel.exe: it loads the menu file and
  // makes the folder the current directory.
  TForm1& Open();
  // Shows it, as the message loop does first.
  TForm1& OpenShown();

  TForm1& Launcher() { return *launcher_; }
  HWND Window() const { return launcher_->Handle(); }
  HWND ButtonWindow(int n) const { return GetDlgItem(launcher_->Handle(), 1000 + n); }

  std::unique_ptr<TForm1> launcher_;

private:
  TTempFolder folder_;
  std::wstring originalDirectory_;
};

// A child's rectangle in its parent's client coordinates.
RECT ChildRect(HWND child);
// The client size of a window.
SIZE ClientSize(HWND window);
bool HasStyle(HWND window, LONG style);
std::string Text(HWND window); // code page 932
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
  TTimerScript script_;
};
