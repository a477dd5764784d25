/*
 * Starts the program from the running executable's folder and ends it with TerminateProcess, which
 * gives it no chance to clean up.
 */
#include "child.h"

#include <windows.h>

#include <stdexcept>
#include <string>

struct TChild::TImpl {
  PROCESS_INFORMATION Process{};
};

TChild::TChild(const std::filesystem::path& program, const std::filesystem::path& argument)
    : impl_(std::make_unique<TImpl>()) {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::wstring exe = (std::filesystem::path(self).parent_path() / program).wstring();
  // CreateProcessW may write to this buffer, so it has to be a modifiable string.
  std::wstring commandLine = L"\"" + exe + L"\" \"" + argument.wstring() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &impl_->Process)) {
    throw std::runtime_error("cannot start the saver");
  }
  CloseHandle(impl_->Process.hThread);
}

TChild::~TChild() {
  Kill();
}

void TChild::Kill() {
  if (!impl_->Process.hProcess) return;
  TerminateProcess(impl_->Process.hProcess, 9);
  // Termination is asynchronous, so the wait is what guarantees the child has gone.
  WaitForSingleObject(impl_->Process.hProcess, INFINITE);
  CloseHandle(impl_->Process.hProcess);
  // A null handle marks the child as finished, so the destructor's Kill returns at once.
  impl_->Process.hProcess = nullptr;
}
