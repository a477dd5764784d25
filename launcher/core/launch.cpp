#include "core/launch.h"

#include <string_view>

void RunCommand(const TCommand& entry, const TLaunchServices& services) {
  if (!entry.Command.empty()) {
    const bool yes = !entry.MsgFlag || services.Ask(entry.MsgText);
    if (yes) services.Open(entry.Command, entry.Param, entry.Show);
  }
  if (entry.Exit) services.Close();
}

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
