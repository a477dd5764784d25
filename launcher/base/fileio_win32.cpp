// The file operations on Windows: wide paths throughout, their texts through
// the one conversion (never the ANSI code page).
#include "base/fileio.h"

#include <windows.h>

#include <memory>
#include <string>
#include <utility>

namespace {

struct TCloseFile {
  void operator()(HANDLE file) const noexcept { CloseHandle(file); }
};
using TFileHandle = std::unique_ptr<void, TCloseFile>;

// The file when CreateFileW opened it, else none: the handle type holds no
// INVALID_HANDLE_VALUE.
TFileHandle Opened(HANDLE handle) {
  return TFileHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// Closes the file now, telling whether the system kept every byte written.
bool CloseFile(TFileHandle& file) {
  return CloseHandle(file.release()) != 0;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = bytes.size() > 0x10000000 ? 0x10000000 : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool RewriteInPlace(const std::wstring& file, std::string_view bytes) {
  TFileHandle handle = Opened(CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle) return false;
  return WriteAll(handle.get(), bytes) && SetEndOfFile(handle.get()) &&
         FlushFileBuffers(handle.get()) && CloseFile(handle);
}

// The number's decimal digits, widened. The library's wide number text goes
// through the C library's wide formatted output, which nothing else needs.
std::wstring WideDigits(DWORD value) {
  std::wstring digits;
  do {
    digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + value % 10));
    value /= 10;
  } while (value != 0);
  return digits;
}

// A new file beside the target whose name no other file has; an invalid handle
// when the folder takes no new file.
TFileHandle CreateTemporary(const std::wstring& file, std::wstring& name) {
  const DWORD seed = GetCurrentProcessId() ^ GetTickCount();
  for (DWORD attempt = 0; attempt < 64; ++attempt) {
    // A short name of its own: one made by adding to a long menu file name
    // could be too long for the file system.
    name = (TPath(file).Folder() / (L"~vornel." + WideDigits(seed + attempt) + L".tmp")).native();
    TFileHandle handle = Opened(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (handle || GetLastError() != ERROR_FILE_EXISTS) return handle;
  }
  return {};
}

} // namespace

TFileContent ReadWholeFile(const TPath& file) {
  TFileContent content;
  TFileHandle handle = Opened(CreateFileW(file.c_str(), GENERIC_READ,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle) {
    const DWORD error = GetLastError();
    content.Status = (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                      error == ERROR_INVALID_NAME)
                         ? TReadStatus::Missing
                         : TReadStatus::Failed;
    return content;
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(handle.get(), &size) || size.QuadPart < 0 ||
      static_cast<unsigned long long>(size.QuadPart) > content.Bytes.max_size()) {
    content.Status = TReadStatus::Failed;
    return content;
  }
  content.Bytes.resize(static_cast<std::size_t>(size.QuadPart));
  std::size_t got = 0;
  for (;;) {
    if (got == content.Bytes.size()) content.Bytes.resize(got + 4096);
    const std::size_t room = content.Bytes.size() - got;
    DWORD n = 0;
    if (!ReadFile(handle.get(), content.Bytes.data() + got,
                  room > 0x10000000 ? 0x10000000 : static_cast<DWORD>(room), &n, nullptr)) {
      content.Status = TReadStatus::Failed;
      content.Bytes.clear();
      return content;
    }
    if (n == 0) break;
    got += n;
  }
  content.Bytes.resize(got);
  content.Status = TReadStatus::Ok;
  return content;
}

bool ReplaceWholeFile(const TPath& file, std::string_view bytes) {
  const std::wstring target = file.native();
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;

  std::wstring temp;
  TFileHandle handle = CreateTemporary(target, temp);
  if (!handle) return exists && RewriteInPlace(target, bytes);
  bool done = WriteAll(handle.get(), bytes) && FlushFileBuffers(handle.get()) && CloseFile(handle);
  if (done) {
    if (exists) {
      // The new file takes the hidden, system and archive bits first, and one
      // rename then puts it in the old one's place: there is no moment without
      // the file. (ReplaceFileW is not used: where it moves the old file aside
      // before moving the new one in, a save cut short between the two leaves
      // no menu file at all.)
      SetFileAttributesW(temp.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
      done = MoveFileExW(temp.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
      if (done) SetFileAttributesW(target.c_str(), attributes);
    } else {
      done = MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    }
  }
  if (!done) {
    handle.reset();
    DeleteFileW(temp.c_str());
  }
  return done;
}

std::uint32_t ReadFileAttributes(const TPath& file) {
  return GetFileAttributesW(file.c_str());
}
