// A stand-in for any program a menu button starts: it appends one line to
// recorder.log beside itself with what it received from the shell (the show
// code, whether STARTF_USESHOWWINDOW was set, its own path and its full command
// line), then ends. The end-to-end driver reads that line back.
#include "handle.h"

#include <filesystem>
#include <string>

namespace {

std::string ToUtf8(const std::wstring& text) {
  if (text.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                 nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

std::wstring ModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  STARTUPINFOW info{};
  info.cb = sizeof info;
  GetStartupInfoW(&info);
  const std::wstring self = ModulePath();
  const std::string line = "show=" + std::to_string(info.wShowWindow) +
                           " useshow=" + ((info.dwFlags & STARTF_USESHOWWINDOW) ? "1" : "0") +
                           " exe=" + ToUtf8(self) + " cmd=" + ToUtf8(GetCommandLineW()) + "\n";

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
