// Owning wrappers for the Win32 handles the end-to-end programs hold.
#pragma once

#include <windows.h>

#include <utility>

// A kernel handle (process, thread, file), closed when the owner goes.
class THandle {
public:
  THandle() = default;
  explicit THandle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;
  THandle(THandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  THandle& operator=(THandle&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~THandle() {
    if (handle_) CloseHandle(handle_);
  }
  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

private:
  HANDLE handle_ = nullptr;
};

// An open registry key, closed when the owner goes.
class TRegKey {
public:
  TRegKey() = default;
  TRegKey(const TRegKey&) = delete;
  TRegKey& operator=(const TRegKey&) = delete;
  ~TRegKey() {
    if (key_) RegCloseKey(key_);
  }
  HKEY* put() { return &key_; }
  HKEY get() const { return key_; }

private:
  HKEY key_ = nullptr;
};
