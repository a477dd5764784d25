// The platform file operations on POSIX systems.
#include "base/fileio.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes a descriptor when it goes out of scope.
class TDescriptor {
public:
  explicit TDescriptor(int fd) : fd_(fd) {}
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  ~TDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closes now and says whether that worked: a failed close can lose data.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Without a temporary file beside it the file is rewritten where it is. The
// room for the new text is claimed first, so that a full disk fails the save
// before any byte of the old text has changed.
bool RewriteInPlace(const TPath& file, std::string_view bytes) {
  TDescriptor fd(::open(file.c_str(), O_WRONLY | O_CLOEXEC));
  if (fd.Get() < 0) return false;
  const auto size = static_cast<off_t>(bytes.size());
  if (size > 0 && ::posix_fallocate(fd.Get(), 0, size) != 0) return false;
  return WriteAll(fd.Get(), bytes) && ::ftruncate(fd.Get(), size) == 0 && ::fsync(fd.Get()) == 0 &&
         fd.Close();
}

} // namespace

TFileContent ReadWholeFile(const TPath& file) {
  TFileContent content;
  TDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    content.Status =
        (errno == ENOENT || errno == ENOTDIR) ? TReadStatus::Missing : TReadStatus::Failed;
    return content;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    content.Status = TReadStatus::Failed;
    return content;
  }
  content.Bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  // The size is a hint: read on until the end in case the file grew.
  for (;;) {
    if (got == content.Bytes.size()) content.Bytes.resize(got + 4096);
    const ssize_t n = ::read(fd.Get(), content.Bytes.data() + got, content.Bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      content.Status = TReadStatus::Failed;
      content.Bytes.clear();
      return content;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  content.Bytes.resize(got);
  content.Status = TReadStatus::Ok;
  return content;
}

bool ReplaceWholeFile(const TPath& file, std::string_view bytes) {
  struct stat info {};
  const bool exists = ::stat(file.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) return false;
  const mode_t mode = exists ? (info.st_mode & 07777) : 0644;

  // A short name of its own: one made by adding to a long menu file name
  // could be too long for the file system.
  std::string temp = (file.Folder() / "~vornel.XXXXXX").native();
  TDescriptor fd(::mkstemp(temp.data()));
  if (fd.Get() < 0) return exists && RewriteInPlace(file, bytes);
  const bool written = WriteAll(fd.Get(), bytes) && ::fchmod(fd.Get(), mode) == 0 &&
                       ::fsync(fd.Get()) == 0 && fd.Close();
  if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

std::uint32_t ReadFileAttributes(const TPath& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return kInvalidFileAttributes;
  std::uint32_t attributes = 0;
  if (S_ISDIR(info.st_mode)) attributes |= 0x10;
  // A file without any write permission counts as read-only even for a user
  // whom the system would let write it anyway.
  if ((info.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0) {
    attributes |= kFileAttributeReadOnly;
  }
  return attributes;
}
