// The program folder, the menu file's location and program-relative paths.
#pragma once

#include "base/path.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The executable's full path up to and including its last separator.
TPath ProgramFolder(const TPath& executable);

// The menu file: the program folder followed by the first command-line argument
// unchanged (never tested for being a full path), or without an argument the
// executable's path with its extension replaced by ".dat".
TPath MenuFilePath(const TPath& executable, const std::optional<TPath>& firstArgument);

// The menu files to look for, in order. With an argument, the named one alone.
// Without one, for the user's UI language as a locale name ("zh-TW"): the
// executable's path with ".zh-TW.dat", then with ".zh.dat", then with ".dat".
// A name that is not a plain tag of letters, digits and "-" is ignored.
std::vector<TPath> MenuFileCandidates(const TPath& executable,
                                      const std::optional<TPath>& firstArgument,
                                      std::string_view uiLanguage);
// The first candidate that is a file (by its attributes in the Windows
// encoding), else the last one, which then names a missing file.
TPath FindMenuFile(const std::vector<TPath>& candidates,
                   const std::function<std::uint32_t(const TPath&)>& readAttributes);

// A stored path that begins with ".\" is relative to the program folder.
bool IsProgramRelative(std::string_view stored);

// What a browse button stores for the chosen file fullPath: when fullPath begins
// with programFolder (ASCII letters compared without case, other characters
// unchanged), ".\" and the rest of fullPath; otherwise fullPath unchanged.
// Both are UTF-8 texts; programFolder ends with "\".
std::string MakeProgramRelative(std::string_view fullPath, std::string_view programFolder);

// The file a stored picture or icon path names: for a program-relative path the
// program folder followed by the whole stored text, ".\" included; any other
// path as it stands.
TPath ResolveProgramRelative(std::string_view stored, const TPath& programFolder);

// The file or folder a stored target names, as the shell is to get it: for a
// program-relative path the program folder followed by the text after ".\",
// any other path as it stands.
TPath ProgramPath(std::string_view stored, const TPath& programFolder);
