#include "forms/browse.h"

#include "forms/unstorable.h"
#include "core/paths.h"
#include "toolkit/application.h"
#include "toolkit/messagebox.h"
#include "toolkit/text.h"

bool RefuseUnstorable(HWND owner, std::string_view field, std::string_view text,
                      TTextEncoding encoding) {
  const std::optional<std::string> message = UnstorableMessage(field, text, encoding);
  if (!message) return false;
  ShowMessageBox(owner, *message, Application.Title(), MB_OK | MB_ICONWARNING);
  return true;
}

std::optional<std::string> BrowseForFile(TOpenDialog& dialog, HWND owner,
                                         const TPath& programFolder, TTextEncoding encoding,
                                         std::string_view field) {
  if (!dialog.Execute(owner)) return std::nullopt;
  std::string stored = MakeProgramRelative(dialog.FileName, PathToText(programFolder));
  if (RefuseUnstorable(owner, field, stored, encoding)) return std::nullopt;
  // The folder comes from the wide path, keeping its last separator as the
  // program folder does.
  dialog.InitialDir = TextToPath(dialog.FileName).Folder();
  return stored;
}
