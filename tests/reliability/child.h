// A program started beside the test program and killed at a moment of the
// test's choosing.
#pragma once

#include <filesystem>
#include <memory>

class TChild {
public:
  // Starts `program` (a file name beside the running test program) with one
  // argument.
  TChild(const std::filesystem::path& program, const std::filesystem::path& argument);
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;
  // Kills the child if it still runs.
  ~TChild();

  // Kills the child at once, the way a power cut or the task manager would,
  // and waits until it has gone.
  void Kill();

private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};
