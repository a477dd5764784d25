#include "core/paths.h"

#include "base/bytetext.h"
#include "base/fileio.h"

TPath ProgramFolder(const TPath& executable) {
  return executable.Folder(); // keeps the separator that ends the folder
}

TPath MenuFilePath(const TPath& executable, const std::optional<TPath>& firstArgument) {
  if (firstArgument) {
    // Put behind the folder as text: a full path or a drive in the argument
    // does not replace the folder.
    return TPath(ProgramFolder(executable).native() + firstArgument->native());
  }
  return executable.WithExtension(TPathString{'.', 'd', 'a', 't'});
}

bool IsProgramRelative(std::string_view stored) {
  return stored.starts_with(".\\");
}

std::string MakeProgramRelative(std::string_view fullPath, std::string_view programFolder) {
  // Case folding keeps the length, so the folder's length cuts the original.
  if (UpperAscii(fullPath).starts_with(UpperAscii(programFolder))) {
    return Concat({".\\", fullPath.substr(programFolder.size())});
  }
  return std::string(fullPath);
}

TPath ResolveProgramRelative(std::string_view stored, const TPath& programFolder) {
  if (!IsProgramRelative(stored)) return TextToPath(stored);
  return TPath(programFolder.native() + TextToPath(stored).native());
}
