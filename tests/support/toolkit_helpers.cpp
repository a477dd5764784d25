/*
 * Builds bitmap and icon files byte by byte, so tests need no picture files of their own, and
 * reads pixels back from controls and icons to compare with the colours written. It also pumps
 * messages, creates the two-button form and registers the environment that initializes the toolkit
 * before the first test. Both file writers gather the whole file in a string through one
 * little-endian helper, so the order of the calls is the file's layout.
 */
#include "toolkit_helpers.h"

#include <gtest/gtest.h>

namespace {

// Appends the low `size` bytes of the value, lowest first: 0x1234 with size 2 becomes 34 12.
void PutLe(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

void PumpMessages() {
  for (int round = 0; round < 3; ++round) {
    Application.ProcessMessages();
    Sleep(5);
  }
}

void WriteBitmapFile(const std::filesystem::path& path, int width, int height, COLORREF color,
                     COLORREF middle) {
  // Each row is padded to a multiple of four bytes: a width of 10 takes 30 bytes and gives a
  // stride of 32.
  const int stride = (width * 3 + 3) / 4 * 4;
  const uint32_t pixels = static_cast<uint32_t>(stride * height);
  std::string bytes = "BM";
  // The pixels start at byte 54, after a file header of 14 bytes and an info header of 40.
  PutLe(bytes, 54 + pixels, 4);
  PutLe(bytes, 0, 4);
  PutLe(bytes, 54, 4);
  PutLe(bytes, 40, 4);
  PutLe(bytes, static_cast<uint32_t>(width), 4);
  // A positive height stores the bottom row first, so y below counts from the bottom: with a
  // height of 10 the middle covers y from 2 to 6.
  PutLe(bytes, static_cast<uint32_t>(height), 4);
  PutLe(bytes, 1, 2);
  PutLe(bytes, 24, 2);
  PutLe(bytes, 0, 4);
  PutLe(bytes, pixels, 4);
  PutLe(bytes, 2835, 4);
  PutLe(bytes, 2835, 4);
  PutLe(bytes, 0, 4);
  PutLe(bytes, 0, 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inMiddle = middle != CLR_INVALID && x >= width / 4 && x < width * 3 / 4 &&
                            y >= height / 4 && y < height * 3 / 4;
      const COLORREF pixel = inMiddle ? middle : color;
      bytes.push_back(static_cast<char>(GetBValue(pixel)));
      bytes.push_back(static_cast<char>(GetGValue(pixel)));
      bytes.push_back(static_cast<char>(GetRValue(pixel)));
    }
    // Fills the row up to the stride; nothing is added when the width already ends on a multiple
    // of four bytes.
    bytes.append(static_cast<size_t>(stride - width * 3), '\0');
  }
  WriteBytes(path, bytes);
}

void WriteIconFile(const std::filesystem::path& path, COLORREF color) {
  constexpr int size = 32;
  // Info header, 32-bit pixels and a one-bit mask of four bytes a row: 40 + 4096 + 128 = 4264
  // bytes.
  const uint32_t image = 40 + size * size * 4 + size * 4;
  std::string bytes;
  PutLe(bytes, 0, 2);
  PutLe(bytes, 1, 2);
  PutLe(bytes, 1, 2);
  bytes.push_back(static_cast<char>(size));
  bytes.push_back(static_cast<char>(size));
  bytes.push_back(0);
  bytes.push_back(0);
  PutLe(bytes, 1, 2);
  PutLe(bytes, 32, 2);
  PutLe(bytes, image, 4);
  // The image follows the 6-byte icon header and its single 16-byte directory entry.
  PutLe(bytes, 22, 4);
  PutLe(bytes, 40, 4);
  PutLe(bytes, size, 4);
  // An icon's info header counts the colour rows and the mask rows together, hence twice the
  // height.
  PutLe(bytes, size * 2, 4);
  PutLe(bytes, 1, 2);
  PutLe(bytes, 32, 2);
  // The remaining six fields bring the info header to its 40 bytes; zero compression means plain
  // pixels.
  for (int i = 0; i < 6; ++i)
    PutLe(bytes, 0, 4);
  for (int i = 0; i < size * size; ++i) {
    bytes.push_back(static_cast<char>(GetBValue(color)));
    bytes.push_back(static_cast<char>(GetGValue(color)));
    bytes.push_back(static_cast<char>(GetRValue(color)));
    // Full alpha makes the pixel opaque.
    bytes.push_back(static_cast<char>(0xFF));
  }
  // A mask bit of zero keeps its pixel visible, so the whole square shows.
  bytes.append(size * 4, '\0');
  WriteBytes(path, bytes);
}

TCapture::TCapture(const TControl& control) {
  RECT rect{};
  GetClientRect(control.Handle(), &rect);
  const HDC screen = GetDC(nullptr);
  dc_ = CreateCompatibleDC(screen);
  // Made from the screen's context, since a bitmap compatible with a new memory context would be
  // monochrome.
  bitmap_ = CreateCompatibleBitmap(screen, rect.right, rect.bottom);
  ReleaseDC(nullptr, screen);
  old_ = SelectObject(dc_, bitmap_);
  // Pending painting is done now, so the copy does not pick up stale content.
  UpdateWindow(control.Handle());
  const HDC window = GetDC(control.Handle());
  BitBlt(dc_, 0, 0, rect.right, rect.bottom, window, 0, 0, SRCCOPY);
  ReleaseDC(control.Handle(), window);
}

TCapture::~TCapture() {
  // A bitmap still selected into a context cannot be deleted, so the old one goes back first.
  SelectObject(dc_, old_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

COLORREF IconPixel(HICON icon, int x, int y) {
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, 32, 32};
  // The white ground is what transparent pixels of the icon read as.
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIconEx(dc, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
  const COLORREF pixel = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return pixel;
}

TTwoButtonForm::TTwoButtonForm() : TForm(kTestDesign) {
  const TControlRow rows[] = {
      {Button1, "Button1", "1", 0, 0, 129, 25, 1001},
      {Button2, "Button2", "2", 0, 24, 129, 25, 1002},
  };
  CreateControls(rows);
}

namespace {

// Every test program starts the toolkit the way the launcher does.
class TToolkitEnvironment : public testing::Environment {
public:
  void SetUp() override {
    Application.Initialize();
    Application.SetTitle("Tavrelix");
  }
};

// Registered during static initialization, before main runs the tests; the test framework owns and
// deletes the object.
const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new TToolkitEnvironment);

} // namespace
