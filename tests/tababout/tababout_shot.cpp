// Saves pictures of the tab order dialog and of both pages of the About box,
// each open over a launcher started from a menu folder, as Windows bitmap
// files: tababout_shot MENU_FOLDER OUT_FOLDER writes taborder.bmp, about.bmp
// and aboutfile.bmp.
#include "UAbout.h"
#include "UMain.h"
#include "UTabord.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

// The window as the screen shows it, frame included.
bool SaveWindow(HWND window, const std::filesystem::path& file) {
  RECT outer{};
  GetWindowRect(window, &outer);
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  const HDC screen = GetWindowDC(window);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP picture = CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ previous = SelectObject(memory, picture);
  BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) / 4 * 4;
  std::vector<char> pixels(static_cast<std::size_t>(stride) * static_cast<DWORD>(height));
  const int rows = GetDIBits(memory, picture, 0, static_cast<UINT>(height), pixels.data(),
                             reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  if (rows != height) return false;
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;
  header.bfOffBits = sizeof header + sizeof info;
  header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  return static_cast<bool>(out);
}

// The shot being taken: the form, what to set up in it, where it goes.
struct TShot {
  TForm* Form = nullptr;
  std::function<void()> Prepare;
  std::filesystem::path File;
  int Ticks = 0;
  bool Saved = false;
} shot;

// Sets the form up, lets it draw for a few ticks, saves it and closes it.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (!shot.Form || !shot.Form->Visible()) return;
  if (++shot.Ticks == 1 && shot.Prepare) shot.Prepare();
  if (shot.Ticks < 10) return;
  shot.Saved = SaveWindow(shot.Form->Handle(), shot.File);
  shot.Form->SetModalResult(mrCancel);
}

bool Take(TForm& form, std::function<void()> prepare, const std::filesystem::path& file) {
  shot = {&form, std::move(prepare), file};
  form.ShowModal();
  return shot.Saved;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const std::filesystem::path menuFolder = argv[1], out = argv[2];
  Application.Initialize();
  Application.SetTitle("Tavrelix");
  TForm1 launcher(TLauncherStart{menuFolder / "Vornel.exe", std::nullopt});
  if (launcher.StartFailed()) return 1;
  TAboutBox about;
  TTabOrdDlg tabOrder;
  launcher.Show();
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, Tick);
  const bool saved =
      Take(
          tabOrder, [&] { tabOrder.ListBox1.SetItemIndex(2); }, out / "taborder.bmp") &&
      Take(about, nullptr, out / "about.bmp") &&
      Take(
          about, [&] { about.PageControl1.SetActivePage(about.TabSheet2); }, out / "aboutfile.bmp");
  KillTimer(nullptr, timer);
  return saved ? 0 : 1;
}
