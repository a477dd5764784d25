// One run of Vornel.exe in a prepared folder, driven from outside the way a
// user would: through its windows and their messages.
#pragma once

#include "win32.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// How long a test waits for something the launcher should do at once; a
// guard against a hang, not a speed goal.
constexpr DWORD kPatience = 15000;

// Where the test program's runs lie: the folder run beside the program.
std::filesystem::path RunRoot();
// A fresh, empty folder under RunRoot(): `name`, or else one named after the
// running test.
std::filesystem::path FreshRunFolder(const std::filesystem::path& name = {});

// What one start of the recorder received (one line of its recorder.log).
struct TRecord {
  int show = -1;
  bool useShow = false;
  std::wstring folder; // its working folder
  std::wstring exe;
  std::wstring commandLine;
  std::wstring Arguments() const; // the command line after the program's own name
};

// The recorder's lines in `folder`, oldest first; none when it never ran.
std::vector<TRecord> ReadRecords(const std::filesystem::path& folder);
// Waits until the recorder has run at least once and returns its lines.
std::vector<TRecord> WaitRecords(const std::filesystem::path& folder);

class TSession {
public:
  // Starts folder\Vornel.exe with `arguments` and the folder's parent as the
  // current directory, and waits until its main window is shown.
  TSession(const std::filesystem::path& folder, const std::wstring& arguments);
  TSession(const TSession&) = delete;
  TSession& operator=(const TSession&) = delete;
  // Ends a launcher that a failed scenario left running.
  ~TSession();

  const std::filesystem::path& Folder() const { return folder_; }
  HWND Window() const { return window_; }
  // Button n (1..23) or, for 24, the Exit button; found by control ID.
  HWND Button(int n) const;

  void Click(int n) const;
  void RightClick(HWND target) const;
  void SendCommand(UINT message, WPARAM wParam) const;

  // Returns once the launcher has handled the clicks and commands sent so
  // far: a message box or pop-up that they open exists by then.
  void Settle() const;

  // The visible top-level windows of the launcher with this class.
  std::vector<HWND> Windows(const wchar_t* className) const;
  std::optional<HWND> Popup() const;
  HWND WaitPopup() const;
  // Picks the n-th item (1 = first, separators not counted) of the open pop-up.
  void ChoosePopupItem(int n) const;
  std::optional<HWND> MessageBox() const;
  HWND WaitMessageBox() const;

  bool Running() const;
  // Fails unless the launcher ends by itself, with exit status 0.
  void WaitClosed() const;

private:
  std::optional<HWND> First(const wchar_t* className) const;
  HWND WaitFirst(const wchar_t* className, const std::string& what) const;

  std::filesystem::path folder_;
  THandle process_;
  DWORD processId_ = 0;
  HWND window_ = nullptr;
};
