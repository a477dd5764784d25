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

namespace {

bool IsLanguageTag(std::string_view tag) {
  if (tag.empty() || tag.size() > 84 || tag.front() == '-') return false;
  for (const char c : tag) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    if (!ok) return false;
  }
  return true;
}

TPath WithDottedExtension(const TPath& executable, std::string_view tag) {
  TPathString extension(1, '.');
  extension.append(tag.begin(), tag.end()); // ASCII: widened unit by unit
  extension += TPathString{'.', 'd', 'a', 't'};
  return executable.WithExtension(extension);
}

} // namespace

std::vector<TPath> MenuFileCandidates(const TPath& executable,
                                      const std::optional<TPath>& firstArgument,
                                      std::string_view uiLanguage) {
  std::vector<TPath> candidates;
  if (!firstArgument && IsLanguageTag(uiLanguage)) {
    candidates.push_back(WithDottedExtension(executable, uiLanguage));
    const std::size_t dash = uiLanguage.find('-');
    if (dash != std::string_view::npos)
      candidates.push_back(WithDottedExtension(executable, uiLanguage.substr(0, dash)));
  }
  candidates.push_back(MenuFilePath(executable, firstArgument));
  return candidates;
}

TPath FindMenuFile(const std::vector<TPath>& candidates,
                   const std::function<std::uint32_t(const TPath&)>& readAttributes) {
  for (const TPath& candidate : candidates) {
    const std::uint32_t attributes = readAttributes(candidate);
    if (attributes != kInvalidFileAttributes && (attributes & kFileAttributeDirectory) == 0) return candidate;
  }
  return candidates.back();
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

TPath ProgramPath(std::string_view stored, const TPath& programFolder) {
  if (!IsProgramRelative(stored)) return TextToPath(stored);
  return TPath(programFolder.native() + TextToPath(stored.substr(2)).native());
}
