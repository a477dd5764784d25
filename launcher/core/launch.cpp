#include "core/launch.h"

#include "base/bytetext.h"
#include "base/fileio.h"
#include "core/paths.h"

#include <string_view>

namespace {

// The request for the entry's target, or the refusal of its working folder.
TShellRequest RequestFor(const TCommand& entry, const std::string& target,
                         const TLaunchServices& services, const TPath& programFolder) {
  TShellRequest request;
  if (!entry.Verb.empty()) request.Verb = entry.Verb;
  request.File = target;
  request.Parameters = entry.Param;
  request.Show = entry.Show;
  if (!entry.Directory.empty()) {
    request.Directory = ProgramPath(entry.Directory, programFolder);
    const std::uint32_t attributes = services.ReadAttributes(request.Directory);
    if (attributes == kInvalidFileAttributes || (attributes & kFileAttributeDirectory) == 0)
      throw TMissingFolderError(request.Directory);
    // With a working folder the shell would look for a relative target there
    // first: a program-relative one is named in full.
    if (IsProgramRelative(target)) request.File = PathToText(ProgramPath(target, programFolder));
  }
  return request;
}

} // namespace

void RunCommand(const TCommand& entry, const TLaunchServices& services,
                const TPath& programFolder) {
  const std::string& target = ChooseTarget(entry, services.Machine);
  if (!target.empty()) {
    const bool yes = !entry.MsgFlag || services.Ask(entry.MsgText);
    if (yes) {
      const TShellRequest request = RequestFor(entry, target, services, programFolder);
      const bool fallback = !entry.Fallback.empty();
      if (services.Open(request, fallback) == TShellResult::NoProgram && fallback) {
        TShellRequest viewer = request;
        viewer.Verb = "open";
        // Both named in full, so that the entry's working folder, which the
        // viewer gets too, changes neither.
        viewer.File = PathToText(ProgramPath(entry.Fallback, programFolder));
        const std::string file = IsProgramRelative(request.File)
                                     ? PathToText(ProgramPath(request.File, programFolder))
                                     : request.File;
        viewer.Parameters = Concat({"\"", file, "\""});
        services.Open(viewer, false);
      }
    }
  }
  if (entry.Exit) services.Close();
}

TMissingFolderError::TMissingFolderError(const TPath& folder)
    : TError(Concat({"作業ﾌｫﾙﾀﾞ ", PathToText(folder), " がありません"})) {}

TPath ReadMePath(const TPath& programFolder) {
  // Widened byte by byte: the name is ASCII, and a conversion through the
  // locale would bring the whole locale library into the program.
  constexpr std::string_view name = "vornel.html";
  TPathString file = programFolder.native();
  file.append(name.begin(), name.end());
  return file;
}

void OpenReadMe(const TPath& programFolder, const TLaunchServices& services) {
  services.OpenDocument(ReadMePath(programFolder), kShowMaximized);
}
