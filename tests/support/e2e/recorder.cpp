// A stand-in for any program a menu button starts: it appends one line to
// recorder.log beside itself with what it received from the shell (the show
// code, whether STARTF_USESHOWWINDOW was set, its working folder, its own path
// and its full command line), then ends. The end-to-end driver reads that line back.
#include "win32.h"

#include <filesystem>
#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  STARTUPINFOW info{};
  info.cb = sizeof info;
  GetStartupInfoW(&info);
  const std::wstring self = ModulePath();
  wchar_t folder[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, folder);
  const std::string line = "show=" + std::to_string(info.wShowWindow) +
                           " useshow=" + ((info.dwFlags & STARTF_USESHOWWINDOW) ? "1" : "0") +
                           " cwd=" + Utf8(folder) + " exe=" + Utf8(self) +
                           " cmd=" + Utf8(GetCommandLineW()) + "\n";

  // One write in append mode, so that two recorders started close together
  // each leave a whole line.
  const auto log = std::filesystem::path(self).parent_path() / L"recorder.log";
  const THandle file(CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return 1;
  DWORD written = 0;
  const BOOL ok =
      WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  return ok && written == line.size() ? 0 : 1;
}
