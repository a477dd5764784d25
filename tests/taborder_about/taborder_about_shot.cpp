// Saves pictures of the tab order dialog and of both pages of the About box,
// each open over a launcher started from a menu folder, as Windows bitmap
// files: taborder_about_shot MENU_FOLDER OUT_FOLDER writes taborder.bmp, about.bmp
// and aboutfile.bmp.
#include "picture.h"

#include "forms/UAbout.h"
#include "forms/UMain.h"
#include "forms/UTabord.h"

#include <windows.h>

#include <filesystem>
#include <functional>

namespace {

// Shows the form modally through the launcher's pop-up item, set up by
// `prepare`, and saves its picture.
bool Take(TForm& form, TMenuItem& item, std::function<void()> prepare,
          const std::filesystem::path& file) {
  return TakeFormPicture(
      form, [&item] { item.Click(); }, std::move(prepare), file);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const std::filesystem::path menuFolder = argv[1], out = argv[2];
  Application.Initialize();
  Application.SetTitle("Tavrelix");
  TForm1 launcher(TLauncherStart{menuFolder / "Vornel.exe", std::nullopt});
  if (launcher.StartFailed()) return 1;
  TAboutBox about(launcher);
  TTabOrdDlg tabOrder(launcher);
  launcher.UseDialogs({.About = &about, .TabOrder = &tabOrder});
  launcher.Show();
  const bool saved =
      Take(
          tabOrder, launcher.mnuTab, [&] { tabOrder.ListBox1.SetItemIndex(2); },
          out / "taborder.bmp") &&
      Take(about, launcher.About1, nullptr, out / "about.bmp") &&
      Take(
          about, launcher.About1, [&] { about.PageControl1.SetActivePage(about.TabSheet2); },
          out / "aboutfile.bmp");
  return saved ? 0 : 1;
}
