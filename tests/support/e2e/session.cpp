/*
 * Runs the launcher as a separate process, drives it with window messages and reads back what the
 * recorder logged. A TSession waits in its constructor for the main window; clicks and commands
 * then return at once, and Settle waits until the launcher has handled them. Searches for windows
 * are limited to the launcher's process, and waits are bounded by kPatience.
 */
#include "session.h"

#include "win32.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fs = std::filesystem;

namespace {

struct TSearch {
  DWORD processId;
  const wchar_t* className;
  std::vector<HWND> found;
};

// Keeps visible windows of the wanted process and exact class name. It returns TRUE even after a
// match, so that the whole list is collected.
BOOL CALLBACK CollectWindow(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<TSearch*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t name[64] = {};
  if (owner == search.processId && IsWindowVisible(window) && GetClassNameW(window, name, 64) > 0 &&
      lstrcmpW(name, search.className) == 0)
    search.found.push_back(window);
  return TRUE;
}

LPARAM ClientPoint(int x, int y) {
  return MAKELPARAM(x, y);
}

} // namespace

fs::path RunRoot() {
  return fs::path(ModulePath()).parent_path() / L"run";
}

fs::path FreshRunFolder(const fs::path& name) {
  fs::path folder = RunRoot() / name;
  // Without a name the folder is called after the running test, so such a call is valid only
  // inside one. Parameterised tests have slashes in their names, which would make nested folders:
  // "Menu/Run.Works/0" becomes "Menu_Run.Works_0".
  if (name.empty()) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string test = std::string(info->test_suite_name()) + "." + info->name();
    for (auto& c : test)
      if (c == '/') c = '_';
    folder = RunRoot() / test;
  }
  // Also removes an old recorder.log, which WaitRecords would otherwise take for a record of this
  // run.
  RemoveTree(folder);
  fs::create_directories(folder);
  return folder;
}

// Skips the program name and the blanks after it: "C:\a b\r.exe" in quotes followed by x y gives x
// y. A quote that is never closed takes in the whole line and leaves no arguments.
std::wstring TRecord::Arguments() const {
  size_t i = 0;
  if (!commandLine.empty() && commandLine[0] == L'"') {
    i = commandLine.find(L'"', 1);
    i = i == std::wstring::npos ? commandLine.size() : i + 1;
  } else {
    while (i < commandLine.size() && commandLine[i] != L' ' && commandLine[i] != L'\t')
      ++i;
  }
  while (i < commandLine.size() && (commandLine[i] == L' ' || commandLine[i] == L'\t'))
    ++i;
  return commandLine.substr(i);
}

std::vector<TRecord> ReadRecords(const fs::path& folder) {
  const fs::path log = folder / L"recorder.log";
  std::vector<TRecord> records;
  if (!fs::exists(log)) return records;
  std::istringstream in(ReadBytes(log));
  std::string line;
  while (std::getline(in, line)) {
    // show=N useshow=F cwd=FOLDER exe=PATH cmd=COMMAND LINE (the command line
    // last: it may hold anything).
    const size_t cwd = line.find(" cwd="), exe = line.find(" exe="), cmd = line.find(" cmd=");
    // A missing field is npos, the largest value, so the comparison of cwd with exe also catches a
    // missing cwd.
    Check(line.rfind("show=", 0) == 0 && cwd < exe && exe != std::string::npos &&
              cmd != std::string::npos,
          "recorder.log holds a malformed line: " + line);
    TRecord record;
    record.show = std::stoi(line.substr(5));
    // The position must lie before the folder, so the same words inside a path or the command line
    // do not count; npos fails the test too.
    record.useShow = line.find(" useshow=1") < cwd;
    // 5 is the length of " cwd=", and likewise of " exe=" and " cmd=" below.
    record.folder = FromUtf8(line.substr(cwd + 5, exe - cwd - 5));
    record.exe = FromUtf8(line.substr(exe + 5, cmd - exe - 5));
    record.commandLine = FromUtf8(line.substr(cmd + 5));
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<TRecord> WaitRecords(const fs::path& folder) {
  std::vector<TRecord> records;
  // Stops at the first reading that holds a record, so one from a second program started at the
  // same time may not be in it yet.
  WaitUntil([&] { return !(records = ReadRecords(folder)).empty(); }, kPatience);
  Check(!records.empty(), "the recorder never ran (no recorder.log in the program folder)");
  return records;
}

TSession::TSession(const fs::path& folder, const std::wstring& arguments) : folder_(folder) {
  const fs::path exe = folder / L"Vornel.exe";
  std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  // Started from another folder, so that relative commands only work if the
  // launcher makes its own folder the current directory.
  const std::wstring current = folder.parent_path().wstring();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // CreateProcessW may write into the command line, so it gets the string's own buffer and not a
  // constant.
  Check(CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       current.c_str(), &startup, &info) != 0,
        "cannot start " + Utf8(exe.wstring()));
  process_ = THandle(info.hProcess);
  // The thread handle is not needed again and closes with the constructor; the process handle
  // stays for Running, WaitClosed and the destructor.
  const THandle thread(info.hThread);
  processId_ = info.dwProcessId;

  // Windows() filters by processId_, which therefore has to be set before this. A launcher that
  // has already ended stops the wait early and gets its own message below.
  WaitUntil(
      [&] {
        const auto forms = Windows(L"TForm1");
        if (!forms.empty()) window_ = forms.front();
        return window_ != nullptr || !Running();
      },
      kPatience);
  Check(window_ != nullptr, Running() ? "no visible TForm1 window of Vornel.exe appeared"
                                      : "Vornel.exe ended without showing its window");
  Settle();
}

TSession::~TSession() {
  if (Running()) {
    // Termination is only begun by this call; the wait lets the process go, as a running program's
    // file cannot be deleted with its folder.
    TerminateProcess(process_.get(), 1);
    WaitForSingleObject(process_.get(), kPatience);
  }
}

HWND TSession::Button(int n) const {
  // Button n has the control ID 1000 + n, so button 3 is looked up as 1003.
  HWND button = GetDlgItem(window_, 1000 + n);
  Check(button != nullptr,
        "the launcher window has no control with ID " + std::to_string(1000 + n));
  return button;
}

// Clicks and right clicks are sent without waiting rather than posted: sent
// messages are handled in order before posted ones, so a Settle() after them
// returns only once they have been handled.
void TSession::Click(int n) const {
  SendNotifyMessageW(Button(n), BM_CLICK, 0, 0);
}

void TSession::RightClick(HWND target) const {
  RECT client{};
  GetClientRect(target, &client);
  // A point inside the target but, for the window, away from every button:
  // the top-left corner, which the default grid leaves free.
  const LPARAM at =
      target == window_ ? ClientPoint(4, 4) : ClientPoint(client.right / 2, client.bottom / 2);
  SendNotifyMessageW(target, WM_RBUTTONDOWN, MK_RBUTTON, at);
  SendNotifyMessageW(target, WM_RBUTTONUP, 0, at);
}

void TSession::SendCommand(UINT message, WPARAM wParam) const {
  SendNotifyMessageW(window_, message, wParam, 0);
}

void TSession::Settle() const {
  DWORD_PTR ignored = 0;
  // Handled after the messages sent before it, also inside the modal loop of
  // a message box or pop-up menu that one of them opened.
  SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, kPatience, &ignored);
}

std::vector<HWND> TSession::Windows(const wchar_t* className) const {
  TSearch search{processId_, className, {}};
  // Only top-level windows are visited; controls inside a window need a search among its children.
  EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::optional<HWND> TSession::First(const wchar_t* className) const {
  const auto found = Windows(className);
  if (found.empty()) return std::nullopt;
  return found.front();
}

HWND TSession::WaitFirst(const wchar_t* className, const std::string& what) const {
  std::optional<HWND> window;
  // The assignment inside the condition keeps the handle that ended the wait, so no second search
  // is made that could find something else.
  WaitUntil([&] { return (window = First(className)).has_value(); }, kPatience);
  Check(window.has_value(), "no " + what + " of the launcher appeared");
  return *window;
}

std::optional<HWND> TSession::Popup() const {
  // The class Windows itself gives to menus.
  return First(L"#32768");
}
HWND TSession::WaitPopup() const {
  return WaitFirst(L"#32768", "pop-up menu (#32768)");
}
std::optional<HWND> TSession::MessageBox() const {
  // The system's dialog class, which message boxes use.
  return First(L"#32770");
}
HWND TSession::WaitMessageBox() const {
  return WaitFirst(L"#32770", "message box (#32770)");
}

void TSession::ChoosePopupItem(int n) const {
  const HWND popup = WaitPopup();
  // The keys are posted because the menu's modal loop takes them from the message queue. The first
  // Down selects the first item, so n presses reach item n, and Enter then chooses it.
  for (int i = 0; i < n; ++i)
    PostMessageW(popup, WM_KEYDOWN, VK_DOWN, 0);
  PostMessageW(popup, WM_KEYDOWN, VK_RETURN, 0);
}

bool TSession::Running() const {
  // A process handle is signalled once the process ends, so a wait of zero that times out means it
  // still runs.
  return WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

void TSession::WaitClosed() const {
  // Does not close the window itself. The wait comes first, as the exit status is final only after
  // the process has ended.
  Check(WaitForSingleObject(process_.get(), kPatience) == WAIT_OBJECT_0,
        "the launcher did not end after its window was closed");
  DWORD status = 0;
  GetExitCodeProcess(process_.get(), &status);
  Check(status == 0, "the launcher ended with exit status " + std::to_string(status));
}
