// Saves a picture of the window design dialog, open over a launcher window
// with its default settings, as a Windows bitmap file: designdialog_shot FILE.
#include "picture.h"

#include "forms/Deform.h"
#include "forms/UMain.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: designdialog_shot FILE.bmp\n", stderr);
    return 2;
  }
  const std::filesystem::path file = argv[1];
  Application.Initialize();
  TForm1 launcher;
  TForm2 dialog(launcher);
  launcher.UseDialogs({.Design = &dialog});
  launcher.Show();
  const bool saved = TakeFormPicture(
      dialog, [&] { launcher.mnuForm.Click(); }, nullptr, file);
  dialog.DoDestroy();
  launcher.DoDestroy();
  return saved ? 0 : 1;
}
