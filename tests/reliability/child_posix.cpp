/*
 * Starts the program found in the running executable's own folder, which /proc/self/exe reveals,
 * and ends it with SIGKILL, which a process cannot catch or delay.
 */
#include "child.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>

extern char** environ;

struct TChild::TImpl {
  pid_t Pid = -1;
};

TChild::TChild(const std::filesystem::path& program, const std::filesystem::path& argument)
    : impl_(std::make_unique<TImpl>()) {
  const std::string exe =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
  std::string arg = argument.string();
  char* argv[] = {const_cast<char*>(exe.c_str()), arg.data(), nullptr};
  if (posix_spawn(&impl_->Pid, exe.c_str(), nullptr, nullptr, argv, environ) != 0)
    throw std::runtime_error("cannot start " + exe);
}

TChild::~TChild() {
  Kill();
}

void TChild::Kill() {
  if (impl_->Pid < 0) return;
  ::kill(impl_->Pid, SIGKILL);
  // Collects the dead child so that no zombie remains; a wait broken by a signal is repeated.
  int status = 0;
  while (::waitpid(impl_->Pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Makes the destructor's Kill harmless after an earlier one, when the number may belong to
  // another process.
  impl_->Pid = -1;
}
