// A DOS file handle, closed when dropped.
#pragma once

#include "dosapi.h"

#include <utility>

namespace glyforge::dos {

class TFile {
public:
  TFile() = default;
  explicit TFile(THandle handle) : handle_(handle), open_(true) {}
  TFile(TFile&& other) noexcept
      : handle_(other.handle_), open_(std::exchange(other.open_, false)) {}
  TFile& operator=(TFile&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = other.handle_;
      open_ = std::exchange(other.open_, false);
    }
    return *this;
  }
  ~TFile() { Close(); }

  explicit operator bool() const { return open_; }
  THandle Handle() const { return handle_; }
  // False when DOS could not close it (its last data then did not reach the disk).
  bool Close() {
    if (!open_) return false;
    open_ = false;
    return dos::Close(handle_);
  }

private:
  THandle handle_ = 0;
  bool open_ = false;
};

} // namespace glyforge::dos
