#include "filestream.h"

#include <sys/stat.h>

namespace glyforge {
namespace {

std::FILE* OpenFile(const TPath& path, bool write) {
#ifdef _WIN32
  return _wfopen(path.c_str(), write ? L"wb" : L"rb");
#else
  return std::fopen(path.c_str(), write ? "wb" : "rb");
#endif
}

bool SeekTo(std::FILE* f, std::int64_t offset, int whence) {
#ifdef _WIN32
  return _fseeki64(f, offset, whence) == 0;
#else
  return fseeko(f, static_cast<off_t>(offset), whence) == 0;
#endif
}

std::int64_t Tell(std::FILE* f) {
#ifdef _WIN32
  return _ftelli64(f);
#else
  return ftello(f);
#endif
}

// The file's type and permission bits, or 0 when it cannot be examined. On
// Windows a read-only file has no write bits.
unsigned FileMode(const TPath& path) {
#ifdef _WIN32
  struct _stat64 s;
  return _wstat64(path.c_str(), &s) == 0 ? s.st_mode : 0;
#else
  struct stat s;
  return stat(path.c_str(), &s) == 0 ? s.st_mode : 0;
#endif
}

// A folder is not a file to read, though some systems open one.
bool IsFolder(const TPath& path) {
  return (FileMode(path) & S_IFMT) == S_IFDIR;
}

// A read-only file is not replaced, even for a user whose rights would let
// the open pass (root, or Wine run by root).
bool IsReadOnly(const TPath& path) {
  const unsigned mode = FileMode(path);
  constexpr unsigned kAnyWrite = 0222;
  return (mode & S_IFMT) == S_IFREG && (mode & kAnyWrite) == 0;
}

} // namespace

TFileInput::TFileInput(const TPath& path)
    : file_(IsFolder(path) ? nullptr : OpenFile(path, false)) {}

std::size_t TFileInput::Read(std::span<std::uint8_t> into) {
  return std::fread(into.data(), 1, into.size(), file_.get());
}

bool TFileInput::Seek(std::uint64_t offset) {
  if (offset > static_cast<std::uint64_t>(INT64_MAX)) return false;
  return SeekTo(file_.get(), static_cast<std::int64_t>(offset), SEEK_SET);
}

std::optional<std::uint64_t> TFileInput::Length() {
  const std::int64_t here = Tell(file_.get());
  if (here < 0 || !SeekTo(file_.get(), 0, SEEK_END)) return std::nullopt;
  const std::int64_t end = Tell(file_.get());
  if (!SeekTo(file_.get(), here, SEEK_SET) || end < 0) return std::nullopt;
  return static_cast<std::uint64_t>(end);
}

TFileOutput::TFileOutput(const TPath& path)
    : file_(IsReadOnly(path) ? nullptr : OpenFile(path, true)) {}

bool TFileOutput::Write(std::span<const std::uint8_t> bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) failed_ = true;
  return !failed_;
}

bool TFileOutput::Close() {
  if (!file_) return false;
  const bool closed = std::fclose(file_.release()) == 0;
  return closed && !failed_;
}

void RemoveFile(const TPath& path) {
#ifdef _WIN32
  _wremove(path.c_str());
#else
  std::remove(path.c_str());
#endif
}

} // namespace glyforge
