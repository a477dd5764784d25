// Start-up time and peak memory of two Windows programs, measured side by
// side: each round starts both (in alternating order), times the span from
// process creation to the first visible top-level window, reads the peak
// working set and commit once the program is idle, then closes it.
//
//   launchbench ROUNDS PROGRAM YARDSTICK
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

struct TSearch {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<TSearch*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search.processId && IsWindowVisible(window)) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

double Seconds(LONGLONG ticks) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(ticks) / static_cast<double>(frequency.QuadPart);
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

bool Measure(const std::filesystem::path& exe, TSample& sample) {
  std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
  const std::wstring folder = exe.parent_path().wstring();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  LARGE_INTEGER begin, end;
  QueryPerformanceCounter(&begin);
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &info))
    return false;
  const TProcess process(info);
  TSearch search{process.id(), nullptr};
  for (int i = 0; i < 30000 && !search.found; ++i) {
    EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found) Sleep(1);
  }
  QueryPerformanceCounter(&end);
  if (!search.found) return false;
  sample.startMs = 1000 * Seconds(end.QuadPart - begin.QuadPart);

  // Peak figures once start-up and the first paint are over.
  WaitForInputIdle(process.get(), 5000);
  Sleep(300);
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(process.get(), &counters, sizeof counters)) return false;
  sample.peakWorkingSetKb = static_cast<double>(counters.PeakWorkingSetSize) / 1024;
  sample.peakCommitKb = static_cast<double>(counters.PeakPagefileUsage) / 1024;
  PostMessageW(search.found, WM_CLOSE, 0, 0);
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

} // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 4) {
    std::fputs("usage: launchbench ROUNDS PROGRAM YARDSTICK\n", stderr);
    return 2;
  }
  const int rounds = std::max(1, _wtoi(argv[1]));
  const std::filesystem::path programs[2] = {FromArgument(argv[2]), FromArgument(argv[3])};
  std::vector<TSample> samples[2];
  for (int round = 0; round < rounds; ++round) {
    for (int k = 0; k < 2; ++k) {
      const int which = (round + k) % 2; // alternate who goes first
      TSample sample;
      if (!Measure(programs[which], sample)) {
        std::fprintf(stderr, "launchbench: could not measure %ls\n", programs[which].c_str());
        return 1;
      }
      samples[which].push_back(sample);
    }
  }

  double start[2], workingSet[2], commit[2];
  for (int which = 0; which < 2; ++which) {
    std::vector<double> s, w, c;
    for (const auto& sample : samples[which]) {
      s.push_back(sample.startMs);
      w.push_back(sample.peakWorkingSetKb);
      c.push_back(sample.peakCommitKb);
    }
    start[which] = Median(s);
    workingSet[which] = Median(w);
    commit[which] = Median(c);
    std::printf("%-14ls start %7.1f ms   peak working set %8.0f KB   peak commit %8.0f KB\n",
                programs[which].filename().c_str(), start[which], workingSet[which], commit[which]);
  }
  std::printf("medians of %d rounds; ratio program/yardstick: start %.3f, working set %.3f, "
              "commit %.3f\n",
              rounds, start[0] / start[1], workingSet[0] / workingSet[1],
              commit[1] > 0 ? commit[0] / commit[1] : 0.0);
  return 0;
}
