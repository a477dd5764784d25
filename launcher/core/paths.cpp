#include "core/paths.h"

#include "core/cp932text.h"
#include "core/fileio.h"

std::filesystem::path ProgramFolder(const std::filesystem::path& executable) {
  std::filesystem::path folder = executable;
  folder.remove_filename(); // keeps the separator that ends the folder
  return folder;
}

std::filesystem::path MenuFilePath(const std::filesystem::path& executable,
                                   const std::optional<std::filesystem::path>& firstArgument) {
  if (firstArgument) {
    // Put behind the folder as text: a full path or a drive in the argument
    // does not replace the folder.
    return std::filesystem::path(ProgramFolder(executable).native() + firstArgument->native());
  }
  std::filesystem::path file = executable;
  file.replace_extension(".dat");
  return file;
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

std::filesystem::path ResolveProgramRelative(std::string_view stored,
                                             const std::filesystem::path& programFolder) {
  if (!IsProgramRelative(stored)) return Cp932ToPath(stored);
  return std::filesystem::path(programFolder.native() + Cp932ToPath(stored).native());
}
