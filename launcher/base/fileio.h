// Whole-file access and the few file-system facts the menu data needs from the
// platform. Everything else in the core is portable; these functions are
// implemented once per platform (fileio_posix.cpp, fileio_win32.cpp).
#pragma once

#include "base/path.h"

#include <cstdint>
#include <string>
#include <string_view>

// What reading a whole file found.
enum class TReadStatus { Ok, Missing, Failed };

struct TFileContent {
  TReadStatus Status = TReadStatus::Missing;
  std::string Bytes; // the file's bytes when Status is Ok, empty otherwise
};

// The file operations of TIniFile behind a seam, so tests and the benchmark can
// count them or make them fail. The default store is the platform's.
class TFileStore {
public:
  virtual ~TFileStore() = default;
  // Reads the whole file in one go.
  virtual TFileContent Read(const TPath& file) = 0;
  // Replaces the file's content in one step, keeping its attributes. Returns
  // false when the file could not be written; the old content is then intact
  // unless no temporary file could be made beside it and the in-place rewrite
  // itself failed.
  virtual bool Replace(const TPath& file, std::string_view bytes) = 0;
};

// The platform's store (fileio.cpp): ReadWholeFile and ReplaceWholeFile.
class TPlatformFileStore : public TFileStore {
public:
  TFileContent Read(const TPath& file) override;
  bool Replace(const TPath& file, std::string_view bytes) override;
};

TFileContent ReadWholeFile(const TPath& file);

// Writes a temporary file in the same folder, flushes it and puts it in the
// file's place keeping the file's attributes; when no temporary file can be made
// there, rewrites the file in place.
bool ReplaceWholeFile(const TPath& file, std::string_view bytes);

// File attribute bits in the Windows encoding: bit 0 is read-only. A file that
// is missing or cannot be queried gives every bit set.
inline constexpr std::uint32_t kFileAttributeReadOnly = 0x1;
inline constexpr std::uint32_t kFileAttributeDirectory = 0x10;
inline constexpr std::uint32_t kInvalidFileAttributes = 0xFFFFFFFF;

// On Windows the file's attributes; elsewhere 0 for a file that this process may
// write, the read-only bit for one it may not, and every bit for a missing file.
std::uint32_t ReadFileAttributes(const TPath& file);
