// The files a save may leave beside the menu file.
#pragma once

#include <filesystem>
#include <vector>

// Whether the name is one the platform's store gives its temporary files
// ("~vornel." and a unique part).
inline bool IsTemporaryName(const std::filesystem::path& name) {
  return name.filename().string().starts_with("~vornel.");
}

// Every entry of the folder but `keep`.
inline std::vector<std::filesystem::path> OtherFiles(const std::filesystem::path& folder,
                                                     const std::filesystem::path& keep) {
  std::vector<std::filesystem::path> others;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename() != keep.filename()) others.push_back(entry.path().filename());
  return others;
}
