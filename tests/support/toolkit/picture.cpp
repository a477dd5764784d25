/*
 * Copies a window's pixels into a bitmap file, either for a window handed in or for a form that is
 * running its modal loop. For a form, the steps are queued first and run from the script's timer
 * while the loop runs: prepare, wait for the drawing to settle, save, end the form. The result
 * comes back through a local the steps write to, so it is read only after the loop has ended.
 */
#include "picture.h"

#include "toolkit/forms.h"
#include "modal_script.h"

#include <fstream>
#include <vector>

namespace {

// Ticks of 20 ms for a form that has just come up to lay out and paint its
// controls before its picture is taken.
constexpr int kSettleTicks = 10;

} // namespace

bool SaveWindowPicture(HWND window, const std::filesystem::path& file) {
  // Painted now, children included: the controls draw on the window's own
  // surface, which the window's device context reads back.
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // GDI may hold drawing calls back in a batch; they have to reach the surface before BitBlt reads
  // it.
  GdiFlush();
  RECT outer{};
  GetWindowRect(window, &outer);
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  if (width <= 0 || height <= 0) return false;
  const HDC screen = GetWindowDC(window);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP picture = CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ previous = SelectObject(memory, picture);
  BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  // GetDIBits needs a bitmap that is not selected into a device context.
  SelectObject(memory, previous);
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  // A positive height means rows run from the bottom up, both as GetDIBits delivers them and as
  // the file stores them.
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  // Rows are padded to a multiple of four bytes: a width of 349 takes 1047 bytes and gives a
  // stride of 1048.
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
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  return static_cast<bool>(out);
}

bool TakeFormPicture(TForm& form, const std::function<void()>& open, std::function<void()> prepare,
                     const std::filesystem::path& file) {
  bool saved = false;
  int ticks = 0;
  TModalScript script;
  script
      .WhenShown(form,
                 [&prepare] {
                   if (prepare) prepare();
                 })
      .Then([&ticks] { return ++ticks >= kSettleTicks; })
      .Do([&] {
        saved = SaveWindowPicture(form.EnsureWindow(), file);
        // The form is ended even when saving failed, so that the modal loop returns and the caller
        // gets false.
        form.SetModalResult(mrCancel);
      });
  open();
  return saved && script.Finished();
}
