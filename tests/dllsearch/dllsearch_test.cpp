// A DLL planted in the launcher's folder is never loaded: not while it starts,
// not by its file, colour and font dialogs, not when a button opens a command,
// and not when, after all that, a system DLL loads one by its bare name. Wine
// is told to prefer a DLL of each planted name found on the search path to its
// own, so that one found in the program's folder would be loaded.
#include "dllsearch_paths.h"
#include "e2e_programs.h"
#include "session.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// System DLLs that nothing in the launcher loads before the test does. Under
// Wine, what the system DLLs load later (ole32 and msimg32 at start) comes
// through Wine's resolver of delayed imports, which searches the program's
// folder whatever the program has set, so those names cannot tell whether the
// search is limited; a load by the bare name, as LoadLibrary does it, can.
const wchar_t* const kPlanted[] = {L"propsys.dll", L"oleacc.dll", L"dwmapi.dll"};

// Wine's per-program DLL overrides, under HKCU\Software\Wine\AppDefaults:
// while the test runs, Vornel.exe and the probe prefer a DLL of each planted
// name found on the search path to Wine's own. (An override in
// the environment does not reach a program that another one starts.)
class TNativeFirst {
public:
  TNativeFirst() {
    for (const wchar_t* program : kPrograms) {
      TRegKey key;
      if (RegCreateKeyExW(HKEY_CURRENT_USER, Key(program).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                          nullptr, key.put(), nullptr) != ERROR_SUCCESS)
        continue;
      for (const wchar_t* dll : kPlanted)
        RegSetValueExW(key.get(), Name(dll).c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(kNativeFirst), sizeof kNativeFirst);
    }
  }
  TNativeFirst(const TNativeFirst&) = delete;
  TNativeFirst& operator=(const TNativeFirst&) = delete;
  ~TNativeFirst() {
    for (const wchar_t* program : kPrograms)
      for (const wchar_t* dll : kPlanted)
        RegDeleteKeyValueW(HKEY_CURRENT_USER, Key(program).c_str(), Name(dll).c_str());
  }

private:
  static constexpr const wchar_t* kPrograms[] = {L"Vornel.exe", L"probe.exe"};
  static constexpr wchar_t kNativeFirst[] = L"native,builtin";
  static std::wstring Key(const wchar_t* program) {
    return std::wstring(L"Software\\Wine\\AppDefaults\\") + program + L"\\DllOverrides";
  }
  static std::wstring Name(const std::wstring& dll) { return dll.substr(0, dll.rfind(L'.')); }
};

class PlantedDll : public testing::Test {
protected:
  void SetUp() override {
    folder_ = FreshRunFolder();
    for (const wchar_t* exe : {kVornelExe, kRecorderExe, kProbeExe})
      fs::copy_file(FromBuildPath(exe), folder_ / FromBuildPath(exe).filename());
    for (const wchar_t* dll : kPlanted)
      fs::copy_file(FromBuildPath(kMarkerDll), folder_ / dll);
  }

  // The planted DLLs that `program` (a file name) loaded, from marker.log.
  std::set<std::wstring> LoadedBy(const std::wstring& program) const {
    std::set<std::wstring> loaded;
    const fs::path log = folder_ / L"marker.log";
    if (!fs::exists(log)) return loaded;
    const std::string bytes = ReadBytes(log);
    std::wistringstream lines(std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()),
                                           bytes.size() / sizeof(wchar_t)));
    std::wstring dll, by;
    while (lines >> dll >> by)
      if (CompareStringOrdinal(by.c_str(), -1, program.c_str(), -1, TRUE) == CSTR_EQUAL)
        loaded.insert(dll);
    return loaded;
  }

  static std::string Names(const std::set<std::wstring>& dlls) {
    std::string names;
    for (const auto& dll : dlls)
      names += (names.empty() ? "" : ", ") + Utf8(dll);
    return names.empty() ? "none" : names;
  }

  TNativeFirst nativeFirst_;
  fs::path folder_;
};

// The control: without the search limit each planted DLL is what a load by
// its bare name gets, so the test would see the launcher load one.
TEST_F(PlantedDll, ProbeWithoutTheLimitLoadsEach) {
  const fs::path probe = folder_ / L"probe.exe";
  std::wstring commandLine = L"\"" + probe.wstring() + L"\"";
  std::set<std::wstring> expected;
  for (const wchar_t* dll : kPlanted) {
    commandLine += std::wstring(L" ") + dll;
    expected.insert(dll);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // Started from another folder: the planted DLLs are found as the program's.
  ASSERT_TRUE(CreateProcessW(probe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             folder_.parent_path().c_str(), &startup, &info));
  const THandle process(info.hProcess), thread(info.hThread);
  ASSERT_EQ(WaitForSingleObject(process.get(), kPatience), WAIT_OBJECT_0);
  EXPECT_EQ(LoadedBy(L"probe.exe"), expected) << "loaded: " << Names(LoadedBy(L"probe.exe"));
}

// A dialog that a button of the window design dialog opens, known by a
// control that only that kind of dialog has.
struct TChooser {
  const char* name;
  int button;  // the form numbers its controls from 0x4000 in the order of its rows
  int control; // a control that the dialog it opens has
};
const TChooser kChoosers[] = {
    {"background picture file", 0x400F, 0x047C}, // the file type box
    {"icon file", 0x4005, 0x047C},
    {"colour", 0x400C, 0x02C6}, // the colour rainbow
    {"font", 0x401B, 0x0470},   // the font name box
};

std::optional<HWND> Chooser(const TSession& session) {
  const auto dialogs = session.Windows(L"#32770");
  if (dialogs.empty()) return std::nullopt;
  return dialogs.front();
}

void OpenAndCancel(const TSession& session, HWND design, const TChooser& chooser) {
  const HWND button = GetDlgItem(design, chooser.button);
  Check(button != nullptr,
        std::string("the window design dialog has no button for the ") + chooser.name + " dialog");
  PostMessageW(button, BM_CLICK, 0, 0);
  std::optional<HWND> dialog;
  Check(WaitUntil([&] { return (dialog = Chooser(session)).has_value(); }, kPatience),
        std::string("the ") + chooser.name + " dialog did not open");
  Check(GetDlgItem(*dialog, chooser.control) != nullptr,
        std::string("the dialog that opened is not the ") + chooser.name + " dialog");
  PostMessageW(*dialog, WM_COMMAND, IDCANCEL, 0);
  Check(WaitUntil([&] { return !Chooser(session).has_value(); }, kPatience),
        std::string("the ") + chooser.name + " dialog did not close");
}

// Loads `dll` by its bare name inside the running launcher, on a thread of
// its own, the way a system DLL loads one on demand. Returns whether a DLL
// was loaded (the system's own, or a planted one without the search limit).
bool LoadInside(const TSession& session, const std::wstring& dll) {
  DWORD processId = 0;
  GetWindowThreadProcessId(session.Window(), &processId);
  const THandle process(OpenProcess(PROCESS_CREATE_THREAD | PROCESS_QUERY_INFORMATION |
                                        PROCESS_VM_OPERATION | PROCESS_VM_WRITE | SYNCHRONIZE,
                                    FALSE, processId));
  Check(static_cast<bool>(process), "cannot open the launcher's process");
  const SIZE_T bytes = (dll.size() + 1) * sizeof(wchar_t);
  void* const name = VirtualAllocEx(process.get(), nullptr, bytes, MEM_COMMIT, PAGE_READWRITE);
  Check(name && WriteProcessMemory(process.get(), name, dll.c_str(), bytes, nullptr),
        "cannot hand the DLL name to the launcher");
  // kernel32 lies at the same address in every process of a session.
  const auto load = reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
  const THandle thread(CreateRemoteThread(process.get(), nullptr, 0, load, name, 0, nullptr));
  Check(static_cast<bool>(thread), "cannot start a thread in the launcher");
  Check(WaitForSingleObject(thread.get(), kPatience) == WAIT_OBJECT_0,
        "loading " + Utf8(dll) + " inside the launcher did not end");
  DWORD loaded = 0;
  GetExitCodeThread(thread.get(), &loaded);
  VirtualFreeEx(process.get(), name, 0, MEM_RELEASE);
  return loaded != 0;
}

TEST_F(PlantedDll, LauncherLoadsNoneThroughStartDialogsAndLaunch) {
  WriteBytes(folder_ / L"Vornel.dat", "[B1]\r\nCommand=recorder.exe\r\n");
  TSession session(folder_, L"");

  session.RightClick(session.Window());
  session.ChoosePopupItem(1); // the window design dialog
  std::vector<HWND> design;
  ASSERT_TRUE(WaitUntil([&] { return !(design = session.Windows(L"TForm2")).empty(); }, kPatience))
      << "the window design dialog did not open";
  for (const TChooser& chooser : kChoosers)
    OpenAndCancel(session, design.front(), chooser);
  PostMessageW(design.front(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return session.Windows(L"TForm2").empty(); }, kPatience));

  session.Click(1);
  ASSERT_EQ(WaitRecords(folder_).size(), 1u);
  for (const wchar_t* dll : kPlanted)
    EXPECT_TRUE(LoadInside(session, dll)) << Utf8(dll) << " was found nowhere";
  session.Click(24);
  session.WaitClosed();

  EXPECT_EQ(LoadedBy(L"Vornel.exe"), std::set<std::wstring>{})
      << "Vornel.exe loaded from its folder: " << Names(LoadedBy(L"Vornel.exe"));
}

} // namespace
