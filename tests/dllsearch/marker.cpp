// Stands in for a system DLL planted in a program's folder. Whenever a process
// loads it, it appends a line to marker.log beside itself, in UTF-16: its own
// file name and the file name of the program that loaded it.
#include "win32.h"

#include <string>

namespace {

std::wstring FileName(const std::wstring& path) {
  return path.substr(path.find_last_of(L"\\/") + 1);
}

void Record(HMODULE self) {
  const std::wstring dll = ModulePath(self);
  const std::wstring folder = dll.substr(0, dll.size() - FileName(dll).size());
  const THandle log(CreateFileW((folder + L"marker.log").c_str(), FILE_APPEND_DATA,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!log) return;
  // One write per line: the lines of processes that load it at once stay whole.
  const std::wstring line = FileName(dll) + L" " + FileName(ModulePath(nullptr)) + L"\n";
  DWORD written = 0;
  WriteFile(log.get(), line.data(), static_cast<DWORD>(line.size() * sizeof(wchar_t)), &written,
            nullptr);
}

} // namespace

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) Record(self);
  return TRUE;
}
