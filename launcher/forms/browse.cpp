#include "forms/browse.h"

#include "core/paths.h"
#include "toolkit/text.h"

std::optional<std::string> BrowseForFile(TOpenDialog& dialog, const TPath& programFolder) {
  if (!dialog.Execute()) return std::nullopt;
  std::string stored = MakeProgramRelative(dialog.FileName, PathToText(programFolder));
  // The folder comes from the wide path, keeping its last separator as the
  // program folder does: a trail byte of a double-byte character can equal
  // the backslash.
  dialog.InitialDir = TextToPath(dialog.FileName).Folder();
  return stored;
}
