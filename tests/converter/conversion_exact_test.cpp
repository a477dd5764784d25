// Bitmaps of the plain kind (40-byte header, full palette, pixels right after
// it, size filled in, bottom-up) become icons whose every byte is known.
#include "convert_helper.h"

#include <gtest/gtest.h>

namespace glyforge::test {
namespace {

struct TExactCase {
  std::int32_t width, height;
  std::uint16_t bits;
  std::uint32_t sizeImage;
  std::uint8_t colorCount;
  std::uint32_t paletteSize, maskSize, bytesInRes, fileSize;
};

class ExactIcon : public ::testing::TestWithParam<TExactCase> {};

TEST_P(ExactIcon, EveryFieldAndByte) {
  const TExactCase& e = GetParam();
  const TBytes pixels = TestPixels(e.width, e.height, e.bits);
  ASSERT_EQ(pixels.size(), e.sizeImage);
  TBitmapShape shape{.width = e.width, .height = e.height, .bits = e.bits};
  const TBytes bitmap = MakeBitmap(shape, pixels);
  const std::optional<TBytes> icon = ConvertBitmap(bitmap);
  ASSERT_TRUE(icon);
  const TBytes& o = *icon;
  ASSERT_EQ(o.size(), e.fileSize);
  // Directory and its one entry.
  EXPECT_EQ(ReadU16(o, 0), 0);
  EXPECT_EQ(ReadU16(o, 2), 1);
  EXPECT_EQ(ReadU16(o, 4), 1);
  EXPECT_EQ(o[6], e.width);
  EXPECT_EQ(o[7], e.height);
  EXPECT_EQ(o[8], e.colorCount);
  EXPECT_EQ(o[9], 0);
  EXPECT_EQ(ReadU16(o, 10), 1);
  EXPECT_EQ(ReadU16(o, 12), e.bits);
  EXPECT_EQ(ReadU32(o, 14), e.bytesInRes);
  EXPECT_EQ(ReadU32(o, 18), 22u);
  // The image's header: the bitmap's own, height doubled, the rest cleared.
  EXPECT_EQ(ReadU32(o, 22), 40u);
  EXPECT_EQ(ReadU32(o, 26), static_cast<std::uint32_t>(e.width));
  EXPECT_EQ(ReadU32(o, 30), static_cast<std::uint32_t>(e.height * 2));
  EXPECT_EQ(ReadU16(o, 34), 1);
  EXPECT_EQ(ReadU16(o, 36), e.bits);
  EXPECT_EQ(ReadU32(o, 38), 0u);
  EXPECT_EQ(ReadU32(o, 42), e.sizeImage);
  for (std::size_t at : {46u, 50u, 54u, 58u})
    EXPECT_EQ(ReadU32(o, at), 0u) << at;
  // Palette and pixels: the bitmap's bytes from offset 54 on, unchanged.
  const std::size_t copied = e.paletteSize + e.sizeImage;
  EXPECT_TRUE(std::equal(o.begin() + 62, o.begin() + 62 + static_cast<std::ptrdiff_t>(copied),
                         bitmap.begin() + 54));
  // The AND mask: all zero.
  EXPECT_EQ(o.size() - 62 - copied, e.maskSize);
  EXPECT_TRUE(std::all_of(o.begin() + 62 + static_cast<std::ptrdiff_t>(copied), o.end(),
                          [](std::uint8_t b) { return b == 0; }));
}

INSTANTIATE_TEST_SUITE_P(Depths, ExactIcon,
                         ::testing::Values(TExactCase{32, 32, 4, 512, 16, 64, 128, 744, 766},
                                           TExactCase{32, 32, 8, 1024, 0, 1024, 128, 2216, 2238},
                                           TExactCase{32, 32, 24, 3072, 0, 0, 128, 3240, 3262},
                                           TExactCase{16, 16, 1, 64, 2, 8, 64, 176, 198}));

// Whatever the bitmap holds beyond its pixels is not copied.
TEST(ExactIcon, TrailingBytesAreLeftOut) {
  TBitmapShape shape{.width = 32, .height = 32, .bits = 4};
  TBytes bitmap = MakeBitmap(shape, TestPixels(32, 32, 4));
  const std::optional<TBytes> plain = ConvertBitmap(bitmap);
  bitmap.insert(bitmap.end(), 100, 0xAB);
  EXPECT_EQ(ConvertBitmap(bitmap), plain);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->size(), 766u);
}

} // namespace
} // namespace glyforge::test
