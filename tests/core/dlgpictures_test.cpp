// The pictures kept with the dialogs are whole Windows bitmap files of the
// sizes and colour depths the forms lay out.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "bmpfields.h"
#include "core/dlgpictures.h"

namespace {

TEST(DialogPictures, AreBitmapFilesOfTheirSizeAndDepth) {
  const struct {
    const char* Name;
    std::span<const unsigned char> Bytes;
    std::uint32_t Width, Height, BitsPerPixel;
  } cases[] = {
      {"product", ProductPicture(), 64, 64, 8},
      {"up", ArrowUpPicture(), 20, 19, 4},
      {"down", ArrowDownPicture(), 20, 19, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_GE(c.Bytes.size(), 54u);
    EXPECT_EQ(c.Bytes[0], 'B');
    EXPECT_EQ(c.Bytes[1], 'M');
    EXPECT_EQ(FieldAt(c.Bytes, 2, 4), c.Bytes.size()); // the file's size as recorded
    EXPECT_EQ(FieldAt(c.Bytes, 18, 4), c.Width);
    EXPECT_EQ(FieldAt(c.Bytes, 22, 4), c.Height);
    EXPECT_EQ(FieldAt(c.Bytes, 28, 2), c.BitsPerPixel);
    const std::uint32_t rowBytes = (c.Width * c.BitsPerPixel + 31) / 32 * 4;
    EXPECT_EQ(c.Bytes.size() - FieldAt(c.Bytes, 10, 4), rowBytes * c.Height); // pixels complete
  }
}

} // namespace
