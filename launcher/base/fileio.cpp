// The platform's file store: the whole-file operations of each platform half
// (fileio_posix.cpp, fileio_win32.cpp) behind the seam.
#include "base/fileio.h"

TFileContent TPlatformFileStore::Read(const TPath& file) {
  return ReadWholeFile(file);
}

bool TPlatformFileStore::Replace(const TPath& file, std::string_view bytes) {
  return ReplaceWholeFile(file, bytes);
}
