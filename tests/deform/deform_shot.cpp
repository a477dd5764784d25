// Saves a picture of the window design dialog, open over a launcher window
// with its default settings, as a Windows bitmap file: deform_shot FILE.
#include "Deform.h"
#include "UMain.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

std::wstring target;
bool saved = false;

// The window as it is on the screen, frame included.
bool SaveWindow(HWND window, const std::wstring& file) {
  RECT outer{};
  GetWindowRect(window, &outer);
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  HDC source = GetWindowDC(window);
  HDC memory = CreateCompatibleDC(source);
  HBITMAP picture = CreateCompatibleBitmap(source, width, height);
  HGDIOBJ previous = SelectObject(memory, picture);
  BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
  SelectObject(memory, previous);

  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  const DWORD stride = ((width * 3 + 3) / 4) * 4;
  std::vector<char> pixels(stride * height);
  const int lines = GetDIBits(memory, picture, 0, height, pixels.data(),
                              reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(window, source);
  if (lines != height) return false;

  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;
  header.bfOffBits = sizeof header + sizeof info;
  header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
  std::ofstream out(std::filesystem::path(file), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  return static_cast<bool>(out);
}

// Waits a few ticks so that the dialog has drawn, saves it and closes it.
void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
  static int ticks = 0;
  HWND dialog = Form2->Handle();
  if (!IsWindowVisible(dialog) || ++ticks < 10) return;
  KillTimer(nullptr, timer);
  saved = SaveWindow(dialog, target);
  Form2->SetModalResult(mrCancel);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: deform_shot FILE.bmp\n", stderr);
    return 2;
  }
  target = argv[1];
  Application.Initialize();
  TForm1 launcher;
  Form1 = &launcher;
  TForm2 dialog;
  launcher.Show();
  SetTimer(nullptr, 0, 50, Tick);
  launcher.mnuForm.Click();
  dialog.DoDestroy();
  launcher.DoDestroy();
  return saved ? 0 : 1;
}
