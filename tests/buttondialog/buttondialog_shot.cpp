// Saves a picture of the button settings dialog, open over a launcher started
// from a menu folder with its third entry chosen, as a Windows bitmap file:
// buttondialog_shot MENU_FOLDER FILE. With a third argument, "more", the
// dialog's extension is open and the first entry chosen.
#include "modal_script.h"
#include "picture.h"

#include "forms/DeBtn.h"
#include "forms/UMain.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>

int wmain(int argc, wchar_t** argv) {
  const bool more = argc == 4 && std::wstring(argv[3]) == L"more";
  if (argc != 3 && !more) {
    std::fputs("usage: buttondialog_shot MENU_FOLDER FILE.bmp [more]\n", stderr);
    return 2;
  }
  const std::filesystem::path menuFolder = argv[1], file = argv[2];
  Application.Initialize();
  Application.SetTitle("Tavrelix");
  TForm1 launcher(TLauncherStart{menuFolder / "Vornel.exe", std::nullopt});
  if (launcher.StartFailed()) return 1;
  TForm3 dialog(launcher);
  launcher.UseDialogs({.Buttons = &dialog});
  launcher.Show();
  // An entry with a command, so that every field shows something; on the
  // extension, one with a fallback.
  const bool saved = TakeFormPicture(
      dialog, [&] { launcher.mnuButton.Click(); },
      [&] {
        if (more) dialog.BtnMore.Click();
        ChooseLine(dialog.ListBox1.EnsureWindow(), more ? 0 : 2);
      },
      file);
  dialog.DoDestroy();
  launcher.DoDestroy();
  return saved ? 0 : 1;
}
