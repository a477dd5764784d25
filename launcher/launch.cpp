#include "launch.h"

void RunCommand(const TCommand& entry, const TLaunchServices& services) {
  if (!entry.Command.empty()) {
    const bool yes = !entry.MsgFlag || services.Ask(entry.MsgText);
    if (yes) services.Open(entry.Command, entry.Param, entry.Show);
  }
  if (entry.Exit) services.Close();
}

std::filesystem::path ReadMePath(const std::filesystem::path& programFolder) {
  // The folder ends with its separator, so this only appends the name.
  return programFolder / "vornel.html";
}

void OpenReadMe(const std::filesystem::path& programFolder, const TLaunchServices& services) {
  services.OpenDocument(ReadMePath(programFolder), kShowMaximized);
}
