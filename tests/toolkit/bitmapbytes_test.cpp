// Pictures kept as data become the very pixels their bitmap files hold.
#include <gtest/gtest.h>

#include "bmpfields.h"
#include "core/dlgpictures.h"
#include "toolkit/bitmapbytes.h"
#include "toolkit/errors.h"

#include <cstdint>
#include <vector>

namespace {

// The colour of pixel (x, y), counted from the top, as the file says.
COLORREF FilePixel(std::span<const unsigned char> file, int x, int y) {
  // The offsets follow the bitmap file layout: width at 18, height at 22 and bits per pixel at 28.
  const std::uint32_t width = FieldAt(file, 18, 4), height = FieldAt(file, 22, 4),
                      bits = FieldAt(file, 28, 2);
  // Rows are padded to whole groups of four bytes. A row 20 pixels wide at 4 bits has 80 bits, and
  // (80 + 31) / 32 * 4 gives 12 bytes.
  const std::uint32_t rowBytes = (width * bits + 31) / 32 * 4;
  // Rows are stored bottom first, so y = 0 is the last row in the file.
  const unsigned char* row = file.data() + FieldAt(file, 10, 4) + (height - 1 - y) * rowBytes;
  // Eight bits give one byte a pixel. Any other depth is read as four bits, two pixels a byte with
  // the even x in the upper half.
  const unsigned index = bits == 8 ? row[x] : (x % 2 ? row[x / 2] & 0x0F : row[x / 2] >> 4);
  // The colour table follows the 14-byte file header and the info header, whose size stands at
  // offset 14. Its entries hold blue, green and red in that order.
  const unsigned char* entry = file.data() + 14 + FieldAt(file, 14, 4) + index * 4;
  return RGB(entry[2], entry[1], entry[0]);
}

TEST(BitmapBytes, GivesThePixelsOfTheFile) {
  for (auto picture : {ProductPicture(), ArrowUpPicture(), ArrowDownPicture()}) {
    TBitmap bitmap;
    LoadBitmapFromBytes(bitmap, picture);
    ASSERT_FALSE(bitmap.Empty());
    const int width = static_cast<int>(FieldAt(picture, 18, 4));
    const int height = static_cast<int>(FieldAt(picture, 22, 4));
    EXPECT_EQ(bitmap.Width(), width);
    EXPECT_EQ(bitmap.Height(), height);

    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, bitmap.Handle());
    // Mismatches are counted, so a wrong picture gives one failure and not one for each pixel.
    int wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (GetPixel(dc, x, y) != FilePixel(picture, x, y)) ++wrong;
    // The bitmap still belongs to the TBitmap, so it is taken out of the device context before
    // that is deleted.
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_EQ(wrong, 0) << width << " x " << height;
  }
}

TEST(BitmapBytes, RefusesBytesThatAreNoBitmapAndKeepsThePicture) {
  const auto good = ArrowUpPicture();
  std::vector<unsigned char> wrongSignature(good.begin(), good.end());
  wrongSignature[0] = 'X';
  // The headers stay whole, but the pixel data ends 8 bytes before they say it does.
  std::vector<unsigned char> cutShort(good.begin(), good.end() - 8);
  // Ends inside the info header.
  std::vector<unsigned char> headerOnly(good.begin(), good.begin() + 30);
  std::vector<unsigned char> pixelsBeforeHeader(good.begin(), good.end());
  pixelsBeforeHeader[10] = 20; // the pixels would start inside the info header
  pixelsBeforeHeader[11] = pixelsBeforeHeader[12] = pixelsBeforeHeader[13] = 0;

  TBitmap bitmap;
  LoadBitmapFromBytes(bitmap, ProductPicture());
  const HBITMAP before = bitmap.Handle();
  for (const auto& bad : {wrongSignature, cutShort, headerOnly, pixelsBeforeHeader}) {
    EXPECT_THROW(LoadBitmapFromBytes(bitmap, bad), EToolkitError) << bad.size();
    // A refused load must leave the handle and the size as they were, so all four bad inputs run
    // against the same loaded picture.
    EXPECT_EQ(bitmap.Handle(), before);
    EXPECT_EQ(bitmap.Width(), 64);
  }
}

} // namespace
