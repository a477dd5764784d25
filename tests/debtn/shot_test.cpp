// A picture of the dialog as the screen shows it, saved for a person to look
// at: build/<preset>/shots/debtn.bmp.
#include "launcher_fixture.h"

#include <fstream>
#include <vector>

namespace {

// The window's pixels, frame included, as 32-bit top-down rows.
std::vector<std::uint32_t> Capture(HWND window, int& width, int& height) {
  RECT r{};
  GetWindowRect(window, &r);
  width = r.right - r.left;
  height = r.bottom - r.top;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  // This device context covers the whole window, not only the client area, so its (0, 0) is the
  // same corner that GetWindowRect measured and the copy takes in the frame.
  HDC screen = GetWindowDC(window);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  // The negative height makes row 0 the top row. At 32 bits a pixel the rows have no padding, so
  // width * height values cover the bitmap exactly and pixel (x, y) lies at y * width + x.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  // GDI may still hold the copy in its batch; the flush finishes it before the bitmap's memory is
  // read directly.
  GdiFlush();
  std::copy_n(static_cast<const std::uint32_t*>(bits), pixels.size(), pixels.begin());
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return pixels;
}

void SaveBitmap(const std::filesystem::path& file, const std::vector<std::uint32_t>& pixels,
                int width, int height) {
  const std::uint32_t imageSize = static_cast<std::uint32_t>(pixels.size() * 4);
  BITMAPFILEHEADER fileHeader{0x4D42, 0, 0, 0, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
  fileHeader.bfSize = fileHeader.bfOffBits + imageSize;
  BITMAPINFOHEADER header{
      sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, imageSize, 3780, 3780, 0, 0};
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(&fileHeader), sizeof fileHeader);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(pixels.data()), imageSize);
}

TEST_F(LauncherWithDialog, SavesAPictureOfTheDialogShowingAnEntry) {
  TForm3& d = *dialog_;
  std::vector<std::uint32_t> pixels;
  int width = 0, height = 0;
  POINT origin{};
  RECT window{};
  TScript script;
  script
      .Do([&] {
        ChooseLine(d.ListBox1.Handle(), 2);
        // RDW_UPDATENOW paints before the call returns, so the next step captures the newly chosen
        // entry and not a picture with a repaint still pending.
        RedrawWindow(d.Handle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      })
      .Do([&] {
        GdiFlush();
        pixels = Capture(d.Handle(), width, height);
        ClientToScreen(d.Handle(), &origin);
        GetWindowRect(d.Handle(), &window);
        SendMessageW(d.BitBtn2.Handle(), BM_CLICK, 0, 0);
      });
  OpenDialog(script);
  ASSERT_TRUE(script.Finished()) << script.Failure();
  const std::filesystem::path shots = VORNEL_SHOTS_DIR;
  std::filesystem::create_directories(shots);
  SaveBitmap(shots / "debtn.bmp", pixels, width, height);
  // Drawn, not blank: the face of the dialog, and the list's own colour
  // apart from it.
  auto at = [&](int x, int y) {
    // x and y count from the client corner, the pixels from the frame's. With the window at (100,
    // 100) and the client area at (108, 130), at(8, 420) reads column 16, row 450.
    const int column = origin.x - window.left + x, row = origin.y - window.top + y;
    const std::uint32_t bgr = pixels[static_cast<std::size_t>(row) * width + column];
    // A pixel holds red in bits 16 to 23, a COLORREF holds it in the lowest byte: 0x00112233
    // becomes RGB(0x11, 0x22, 0x33), which is 0x00332211.
    return RGB(bgr >> 16 & 0xFF, bgr >> 8 & 0xFF, bgr & 0xFF);
  };
  EXPECT_EQ(at(8, 420), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(at(140, 380), GetSysColor(COLOR_WINDOW));
}

} // namespace
