// The launcher's start-up, peak memory and dialog openings against a minimal
// Win32 program, measured side by side in one run: each round starts the
// yardstick, the launcher without a menu file, the launcher on the demo disc
// with its background as a Windows bitmap and on the demo disc as it is (the
// same picture as a PNG), in an order that turns from round to round. The
// bitmap is held to the yardstick, the PNG to the bitmap. Start-up is the span from
// process creation to the first visible top-level window whose message loop
// answers; the peak working set and commit are read once the program is idle.
// The launcher without a menu file then opens each of its four dialogs twice
// from its pop-up menu: the first opening against the later one.
//
//   launchbench ROUNDS YARDSTICK LAUNCHER BMP-DEMO-LAUNCHER DEMO-LAUNCHER
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct TSample {
  double startMs = 0;
  double peakWorkingSetKb = 0;
  double peakCommitKb = 0;
};

// The pop-up menu's dialog items, by the number of Down keys that reach them.
struct TDialogItem {
  const char* name;
  const wchar_t* className;
  int downs;
};
constexpr TDialogItem kDialogs[] = {{"design dialog", L"TForm2", 1},
                                    {"tab order dialog", L"TTabOrdDlg", 2},
                                    {"button dialog", L"TForm3", 3},
                                    {"About box", L"TAboutBox", 5}};
constexpr int kDialogCount = 4;

struct TOpenings {
  double firstMs[kDialogCount] = {};
  double laterMs[kDialogCount] = {};
  int lostMenus = 0; // pop-up menus that closed without the choice
};

struct TSearch {
  DWORD processId;
  HWND except;
  const wchar_t* className; // null: any
  HWND found;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<TSearch*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search.processId || window == search.except || !IsWindowVisible(window)) return TRUE;
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  const bool isMenu = std::wstring(name) == L"#32768";
  if (search.className ? std::wstring(name) != search.className : isMenu) return TRUE;
  search.found = window;
  return FALSE;
}

// The process's first shown window of the class (any but a menu when null),
// other than `except`, once its message loop answers; null after the patience.
HWND WaitShown(DWORD processId, HWND except, const wchar_t* className = nullptr,
               int patienceMs = 30000) {
  TSearch search{processId, except, className, nullptr};
  for (int i = 0; i < patienceMs && !search.found; ++i) {
    EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found) Sleep(1);
  }
  DWORD_PTR result = 0;
  if (search.found)
    SendMessageTimeoutW(search.found, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 30000, &result);
  return search.found;
}

BOOL CALLBACK ListWindow(HWND window, LPARAM processId) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t name[64] = {}, text[64] = {};
  GetClassNameW(window, name, 64);
  GetWindowTextW(window, text, 64);
  if (owner == static_cast<DWORD>(processId))
    std::fprintf(stderr, "  %ls '%ls' %s\n", name, text,
                 IsWindowVisible(window) ? "shown" : "hidden");
  return TRUE;
}

struct TWindowCount {
  DWORD processId;
  int count;
};

BOOL CALLBACK CountChild(HWND, LPARAM lParam) {
  ++reinterpret_cast<TWindowCount*>(lParam)->count;
  return TRUE;
}

BOOL CALLBACK CountWindow(HWND window, LPARAM lParam) {
  auto& windows = *reinterpret_cast<TWindowCount*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != windows.processId) return TRUE;
  ++windows.count;
  EnumChildWindows(window, CountChild, lParam);
  return TRUE;
}

// Waits, up to 10 s, until the process has made no window for 300 ms: the
// launcher makes its hidden dialogs' windows while its message loop is idle,
// and a figure read earlier would miss them or make a dialog's first opening
// pay for the rest.
void WaitSettled(DWORD processId) {
  int last = -1, quietMs = 0;
  for (int elapsed = 0; elapsed < 10000 && quietMs < 300; elapsed += 25) {
    TWindowCount windows{processId, 0};
    EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&windows));
    quietMs = windows.count == last ? quietMs + 25 : 0;
    last = windows.count;
    Sleep(25);
  }
}

double Now() {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

class TProcess {
public:
  explicit TProcess(const PROCESS_INFORMATION& info) : info_(info) {}
  TProcess(const TProcess&) = delete;
  TProcess& operator=(const TProcess&) = delete;
  ~TProcess() {
    if (WaitForSingleObject(info_.hProcess, 10000) != WAIT_OBJECT_0)
      TerminateProcess(info_.hProcess, 1);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  HANDLE get() const { return info_.hProcess; }
  DWORD id() const { return info_.dwProcessId; }

private:
  PROCESS_INFORMATION info_;
};

// Closes every shown window of the process but `main` and its menus, the
// last shown first: a key lost in the pop-up menu can open another dialog.
void CloseShown(const TProcess& process, HWND main) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    TSearch search{process.id(), main, nullptr, nullptr};
    EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return;
    PostMessageW(search.found, WM_CLOSE, 0, 0);
    for (int i = 0; i < 1000 && IsWindowVisible(search.found); ++i)
      Sleep(1);
  }
}

// Waits until the launcher window is back in the foreground and a little
// longer: under Wine the activation reaches a window through the X server
// after the call that asked for it, and a late one closes a pop-up menu that
// opened in between, without a choice.
void WaitForeground(HWND main) {
  for (int i = 0; i < 5000 && GetForegroundWindow() != main; ++i)
    Sleep(1);
  Sleep(150);
}

// The shown window of the dialog's class, waited for while the
// pop-up menu is still shown and for a while after it went: a menu closed
// without the choice shows nothing.
HWND WaitDialog(const TProcess& process, HWND main, HWND menu, const wchar_t* className) {
  TSearch search{process.id(), main, className, nullptr};
  int goneMs = 0;
  for (int i = 0; i < 10000 && !search.found && goneMs < 1000; ++i) {
    EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found) break;
    if (!IsWindowVisible(menu)) ++goneMs;
    Sleep(1);
  }
  DWORD_PTR result = 0;
  if (search.found)
    SendMessageTimeoutW(search.found, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 30000, &result);
  return search.found;
}

// Opens the dialog from the pop-up menu and closes it again; the time from
// the menu's choice to the dialog shown and answering. A menu that closes
// without the choice is opened again.
bool OpenDialog(const TProcess& process, HWND main, const TDialogItem& item, double& ms,
                int& lostMenus) {
  HWND dialog = nullptr;
  for (int attempt = 0; attempt < 10 && !dialog; ++attempt) {
    WaitForeground(main);
    PostMessageW(main, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(main), MAKELPARAM(-1, -1));
    const HWND menu = WaitShown(process.id(), main, L"#32768", 5000);
    if (!menu) continue;
    // The menu takes keys once its own loop runs; the keys are not timed.
    Sleep(50);
    for (int i = 0; i < item.downs; ++i)
      PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    Sleep(50);
    const double begin = Now();
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
    dialog = WaitDialog(process, main, menu, item.className);
    ms = Now() - begin;
    if (!dialog && IsWindowVisible(menu)) PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    if (!dialog) {
      ++lostMenus;
      CloseShown(process, main);
    }
  }
  if (!dialog) {
    std::fprintf(stderr, "launchbench: the %s did not open\n", item.name);
    EnumWindows(ListWindow, static_cast<LPARAM>(process.id()));
    return false;
  }
  CloseShown(process, main);
  if (IsWindowVisible(dialog)) {
    std::fprintf(stderr, "launchbench: the %s stays open\n", item.name);
    EnumWindows(ListWindow, static_cast<LPARAM>(process.id()));
  }
  return !IsWindowVisible(dialog);
}

bool Measure(const std::filesystem::path& exe, TSample& sample, TOpenings* openings) {
  std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
  const std::wstring folder = exe.parent_path().wstring();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  const double begin = Now();
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &info))
    return false;
  const TProcess process(info);
  const HWND main = WaitShown(process.id(), nullptr);
  if (!main) return false;
  sample.startMs = Now() - begin;

  // Peak figures once start-up, the first paint and the idle work are over.
  WaitForInputIdle(process.get(), 5000);
  WaitSettled(process.id());
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(process.get(), &counters, sizeof counters)) return false;
  sample.peakWorkingSetKb = static_cast<double>(counters.PeakWorkingSetSize) / 1024;
  sample.peakCommitKb = static_cast<double>(counters.PeakPagefileUsage) / 1024;

  if (openings) {
    for (int k = 0; k < kDialogCount; ++k) {
      if (!OpenDialog(process, main, kDialogs[k], openings->firstMs[k], openings->lostMenus) ||
          !OpenDialog(process, main, kDialogs[k], openings->laterMs[k], openings->lostMenus))
        return false;
    }
  }
  PostMessageW(main, WM_CLOSE, 0, 0);
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::filesystem::path FromArgument(const std::wstring& arg) {
  if (arg.empty() || arg[0] != L'/') return std::filesystem::absolute(arg);
  std::wstring out = L"Z:" + arg; // Wine shows the Unix file system as drive Z:
  std::replace(out.begin(), out.end(), L'/', L'\\');
  return out;
}

template <class F> double MedianOf(const std::vector<TSample>& samples, F field) {
  std::vector<double> values;
  for (const TSample& sample : samples)
    values.push_back(field(sample));
  return Median(values);
}

void Row(const char* measure, double value, double yardstick, const char* unit, double goal) {
  const double ratio = value / yardstick;
  std::printf("%-44s %9.1f %s vs %9.1f %s  %5.2fx  (goal <= %.2fx) %s\n", measure, value, unit,
              yardstick, unit, ratio, goal, ratio <= goal ? "met" : "MISSED");
}

} // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 6) {
    std::fputs("usage: launchbench ROUNDS YARDSTICK LAUNCHER BMP-DEMO-LAUNCHER DEMO-LAUNCHER\n",
               stderr);
    return 2;
  }
  const int rounds = std::max(1, _wtoi(argv[1]));
  // The yardstick, no menu file, the demo disc with a bitmap, the demo disc.
  constexpr int kPrograms = 4;
  const std::filesystem::path programs[kPrograms] = {FromArgument(argv[2]), FromArgument(argv[3]),
                                                     FromArgument(argv[4]), FromArgument(argv[5])};
  // A window of our own keeps Wine's desktop process running for the whole
  // run, as a desktop always is on Windows: without one, the desktop ends
  // when the last program's window closes and the next program pays for
  // starting it again, or not, as the timing falls.
  const HWND keepDesktop = CreateWindowExW(0, L"STATIC", L"launchbench", WS_POPUP, 0, 0, 1, 1,
                                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!keepDesktop) {
    std::fputs("launchbench: could not make its own window\n", stderr);
    return 1;
  }
  std::vector<TSample> samples[kPrograms];
  std::vector<TOpenings> openings;
  // One unmeasured start of each program first: its files are then in the
  // system's cache, as they are for every later round.
  for (const std::filesystem::path& program : programs) {
    TSample ignored;
    if (!Measure(program, ignored, nullptr)) {
      std::fprintf(stderr, "launchbench: could not start %ls\n", program.c_str());
      return 1;
    }
    Sleep(300);
  }
  for (int round = 0; round < rounds; ++round) {
    for (int k = 0; k < kPrograms; ++k) {
      const int which = (round + k) % kPrograms; // turn who goes first
      TSample sample;
      TOpenings opened;
      if (!Measure(programs[which], sample, which == 1 ? &opened : nullptr)) {
        std::fprintf(stderr, "launchbench: could not measure %ls\n", programs[which].c_str());
        return 1;
      }
      if (_wgetenv(L"LAUNCHBENCH_VERBOSE"))
        std::fprintf(stderr, "round %d, program %d: %.1f ms\n", round + 1, which, sample.startMs);
      samples[which].push_back(sample);
      if (which == 1) openings.push_back(opened);
      // Wine's services finish with the ended process before the next starts.
      Sleep(300);
    }
  }

  std::printf("medians of %d rounds each, alternating; launcher vs yardstick\n", rounds);
  const auto start = [](const TSample& s) { return s.startMs; };
  const auto workingSet = [](const TSample& s) { return s.peakWorkingSetKb; };
  const auto commit = [](const TSample& s) { return s.peakCommitKb; };
  // Each case against the one it is held to: no picture and the bitmap
  // against the yardstick, the PNG against the same picture as a bitmap.
  const struct {
    const char* name;
    int against;
    double goal;
  } cases[] = {{"", 0, 0},
               {"no menu file", 0, 1.15},
               {"demo disc, BMP picture", 0, 1.15},
               {"demo disc, PNG picture, vs BMP", 2, 1.25}};
  for (int which = 1; which < kPrograms; ++which) {
    const std::string label = std::string(" (") + cases[which].name + ")";
    const std::vector<TSample>& base = samples[cases[which].against];
    const double goal = cases[which].goal;
    Row(("start to window shown and answering" + label).c_str(), MedianOf(samples[which], start),
        MedianOf(base, start), "ms", goal);
    Row(("peak working set" + label).c_str(), MedianOf(samples[which], workingSet),
        MedianOf(base, workingSet), "KB", goal);
    Row(("peak commit" + label).c_str(), MedianOf(samples[which], commit), MedianOf(base, commit),
        "KB", goal);
  }
  for (int k = 0; k < kDialogCount; ++k) {
    std::vector<double> first, later;
    for (const TOpenings& o : openings) {
      first.push_back(o.firstMs[k]);
      later.push_back(o.laterMs[k]);
    }
    const std::string measure = std::string("first vs later opening, ") + kDialogs[k].name;
    Row(measure.c_str(), Median(first), Median(later), "ms", 1.5);
  }
  int lostMenus = 0;
  for (const TOpenings& o : openings)
    lostMenus += o.lostMenus;
  std::printf("pop-up menus opened again after closing without the choice: %d\n", lostMenus);
  DestroyWindow(keepDesktop);
  return 0;
}
