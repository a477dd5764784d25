// Bitmaps as today's tools write them become the same icon as the plain
// bitmap of the same picture.
#include "convert_helper.h"
#include "pixelcopy.h"

#include <gtest/gtest.h>

namespace glyforge::test {
namespace {

// The expected icon comes from the converter too, fed the plain form of the same picture. Two
// failed conversions would compare equal as empty optionals, which is why tests assert that a
// reference or icon exists before relying on a match.
std::optional<TBytes> Reference(std::int32_t width, std::int32_t height, std::uint16_t bits,
                                const TBytes& pixels, std::optional<TBytes> palette = {}) {
  return ConvertBitmap(
      MakeBitmap({.width = width, .height = height, .bits = bits}, pixels, palette));
}

struct TSize {
  std::int32_t width, height;
  std::uint16_t bits;
};

class EachDepth : public ::testing::TestWithParam<TSize> {};

// An explicit sizeImage of 0 is written as 0, whereas leaving it unset makes MakeBitmap store the
// real byte count. The icon must hold the computed count at offset 42, which is 20 bytes into the
// header that starts at 22.
TEST_P(EachDepth, SizeImageZeroGivesTheFullImage) {
  const auto [w, h, bits] = GetParam();
  const TBytes px = TestPixels(w, h, bits);
  const auto ref = Reference(w, h, bits, px);
  ASSERT_TRUE(ref);
  EXPECT_EQ(ConvertBitmap(MakeBitmap({.width = w, .height = h, .bits = bits, .sizeImage = 0}, px)),
            ref);
  EXPECT_EQ(ReadU32(*ref, 42), px.size()) << "the icon states its pixel bytes";
}

// A negative height says that the first stored row is the top one, so negating h and reversing the
// rows together describe the same picture as ref. The directory's height byte must come out
// without the sign.
TEST_P(EachDepth, TopDownRowsAreTurnedOver) {
  const auto [w, h, bits] = GetParam();
  const TBytes px = TestPixels(w, h, bits);
  const auto ref = Reference(w, h, bits, px);
  const auto icon = ConvertBitmap(
      MakeBitmap({.width = w, .height = -h, .bits = bits}, ReverseRows(px, RowBytes(w, bits))));
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon, ref);
  EXPECT_EQ((*icon)[7], static_cast<std::uint8_t>(h));
}

TEST_P(EachDepth, LongerHeadersGiveThePlainOne) {
  const auto [w, h, bits] = GetParam();
  const TBytes px = TestPixels(w, h, bits);
  const auto ref = Reference(w, h, bits, px);
  ASSERT_TRUE(ref);
  // The palette starts after the longer header, so its position has to follow headerSize. The icon
  // still gets a 40-byte header, or it would differ from ref.
  for (std::uint32_t size : {52u, 56u, 108u, 124u}) {
    EXPECT_EQ(
        ConvertBitmap(MakeBitmap({.width = w, .height = h, .bits = bits, .headerSize = size}, px)),
        ref)
        << size;
  }
  // A gap between palette and pixels: the pixels are where the file header says.
  EXPECT_EQ(ConvertBitmap(MakeBitmap(
                {.width = w, .height = h, .bits = bits, .headerSize = 124, .gap = 13}, px)),
            ref);
  // This header comes with 3-byte palette entries. The reference has 4-byte ones with a zero
  // fourth byte, so a match at 8 bits or less needs each entry widened.
  if (bits != 32 && bits != 16) { // the old header knows 1, 4, 8 and 24 bits
    EXPECT_EQ(
        ConvertBitmap(MakeBitmap({.width = w, .height = h, .bits = bits, .headerSize = 12}, px)),
        ref);
  }
}

// The widths vary the row padding: 33 pixels of 1 bit use 5 of 8 bytes, 13 of 24 bits use 39 of
// 40, and 7 of 32 bits fill their 28 bytes exactly. A width of 33 also needs 8 mask bytes a row,
// where 32 would need 4.
INSTANTIATE_TEST_SUITE_P(Depths, EachDepth,
                         ::testing::Values(TSize{16, 16, 1}, TSize{33, 7, 1}, TSize{17, 5, 4},
                                           TSize{31, 9, 8}, TSize{5, 3, 16}, TSize{33, 17, 24},
                                           TSize{13, 2, 24}, TSize{7, 6, 32}));

TEST(Mend, MaskCoversTheTrueWidth) {
  // The directory's width byte keeps only the low 8 bits: 256 becomes 0, 300 becomes 44 and 511
  // becomes 255. The mask must be sized from the full width in the header instead: 300 pixels need
  // 40 bytes a row, but 44 would give only 8.
  for (const TSize s : {TSize{256, 4, 24}, TSize{300, 20, 8}, TSize{511, 3, 1}}) {
    const auto icon = Reference(s.width, s.height, s.bits, TestPixels(s.width, s.height, s.bits));
    ASSERT_TRUE(icon);
    const std::uint32_t mask = static_cast<std::uint32_t>((s.width + 31) / 32 * 4 * s.height);
    const std::uint32_t palette = s.bits <= 8 ? 4u << s.bits : 0;
    const std::uint32_t pixels = RowBytes(s.width, s.bits) * static_cast<std::uint32_t>(s.height);
    EXPECT_EQ((*icon)[6], static_cast<std::uint8_t>(s.width)) << s.width;
    EXPECT_EQ(ReadU32(*icon, 26), static_cast<std::uint32_t>(s.width));
    // For 300 x 20 at 8 bits this is 40 + 1024 + 6000 + 800 = 7864; the file adds the 22 bytes of
    // directory and entry.
    EXPECT_EQ(ReadU32(*icon, 14), 40 + palette + pixels + mask);
    EXPECT_EQ(icon->size(), 22u + 40 + palette + pixels + mask);
  }
}

TEST(Mend, ShortPaletteIsFilledWithZeroEntries) {
  const TBytes px = TestPixels(9, 4, 8);
  // Three entries take 12 bytes, and zeros fill the rest of the 256 * 4 = 1024. The bitmap under
  // test stores only those 12, so its pixels start 1012 bytes earlier than in the reference, and a
  // reader that assumed a full palette would take pixels for colours.
  TBytes full = TestPalette(3);
  full.resize(1024, 0);
  const auto ref = Reference(9, 4, 8, px, full);
  ASSERT_TRUE(ref);
  for (std::uint32_t header : {40u, 124u}) {
    EXPECT_EQ(ConvertBitmap(MakeBitmap({.width = 9,
                                        .height = 4,
                                        .bits = 8,
                                        .headerSize = header,
                                        .clrUsed = 3,
                                        .paletteEntries = 3},
                                       px)),
              ref);
  }
  TBytes four = TestPalette(2);
  // 16 entries of 4 bytes, of which the first two are real.
  four.resize(64, 0);
  EXPECT_EQ(ConvertBitmap(
                MakeBitmap({.width = 9, .height = 4, .bits = 4, .clrUsed = 2, .paletteEntries = 2},
                           TestPixels(9, 4, 4))),
            Reference(9, 4, 4, TestPixels(9, 4, 4), four));
}

// The pixel bytes are the same on both sides; only the way the header describes them differs. The
// result must equal an icon made from compression 0, so neither the masks nor the compression
// value may carry over.
TEST(Mend, StandardBitFieldsBecomeThePlainLayout) {
  const TBytes px32 = TestPixels(7, 5, 32);
  const auto ref32 = Reference(7, 5, 32, px32);
  ASSERT_TRUE(ref32);
  const std::vector<std::uint32_t> rgb = {0xFF0000, 0xFF00, 0xFF};
  const std::vector<std::uint32_t> rgba = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
  // After a 40-byte header the masks are separate data that push the pixels back: three of them
  // put the pixels at 14 + 40 + 12 = 66, and the four of the next case at 70.
  EXPECT_EQ(ConvertBitmap(MakeBitmap(
                {.width = 7, .height = 5, .bits = 32, .compression = 3, .masks = rgb}, px32)),
            ref32);
  EXPECT_EQ(ConvertBitmap(MakeBitmap(
                {.width = 7, .height = 5, .bits = 32, .compression = 6, .masks = rgba}, px32)),
            ref32);
  // Here the four masks lie inside the header, so nothing stands between its end and the pixels.
  // 56 bytes is the shortest header with room for all four.
  for (std::uint32_t header : {56u, 108u, 124u}) {
    EXPECT_EQ(ConvertBitmap(MakeBitmap({.width = 7,
                                        .height = 5,
                                        .bits = 32,
                                        .headerSize = header,
                                        .compression = 3,
                                        .masks = rgba},
                                       px32)),
              ref32)
        << header;
  }
  // These 5-5-5 masks match what 16-bit pixels mean without masks; RefusedBitmaps has the 5-6-5
  // set, which must fail.
  const TBytes px16 = TestPixels(5, 3, 16);
  EXPECT_EQ(
      ConvertBitmap(MakeBitmap(
          {.width = 5, .height = 3, .bits = 16, .compression = 3, .masks = {0x7C00, 0x3E0, 0x1F}},
          px16)),
      Reference(5, 3, 16, px16));
}

// A header field overwritten with a lie.
TBytes Patched(TBytes bitmap, std::size_t at, std::uint32_t value) {
  // Writes the value low byte first and moves no data. Setting offBits in the shape would not do
  // for a huge offset, because MakeBitmap pads the file until the pixels really start there.
  for (std::size_t i = 0; i < 4; ++i)
    bitmap.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
  return bitmap;
}

// The size field defaults to data.size(), so it states the compressed length, not that of the
// decoded rows.
TBytes RleBitmap(std::int32_t w, std::int32_t h, std::uint16_t bits, const TBytes& data) {
  return MakeBitmap({.width = w, .height = h, .bits = bits, .compression = bits == 8 ? 1u : 2u},
                    data);
}

TEST(Mend, Rle8IsDecoded) {
  // The first row becomes 7 7 1 2 3. After the end of row the position is column 0 of row 1, and
  // the move leads to column 2 of row 2, leaving what it skips at 0. There 9 takes column 2, and
  // the run of five 4s fills columns 3 and 4 and loses its other three pixels instead of wrapping.
  const TBytes data = {0x02, 0x07, 0x00, 0x03,
                       0x01, 0x02, 0x03, 0x00, // run, literal of 3 with its pad byte
                       0x00, 0x00,             // end of row
                       0x00, 0x02, 0x02, 0x01, // move right 2, up 1
                       0x01, 0x09, 0x05, 0x04, // a run that goes past the row's end
                       0x00, 0x01};            // end of bitmap
  // Each row is 5 pixels and 3 padding bytes, bottom row first.
  const TBytes plain = {7, 7, 1, 2, 3,      0, 0, 0, /**/ 0, 0, 0, 0,
                        0, 0, 0, 0, /**/ 0, 0, 9, 4, 4,      0, 0, 0};
  const auto ref = Reference(5, 3, 8, plain);
  ASSERT_TRUE(ref);
  EXPECT_EQ(ConvertBitmap(RleBitmap(5, 3, 8, data)), ref);
  // An early end of bitmap leaves the rows above at index 0.
  TBytes early(8 * 4, 0);
  // Only the bottom row was coded before the end mark; the other three stay zero.
  std::copy_n(plain.begin(), 8, early.begin());
  EXPECT_EQ(ConvertBitmap(
                RleBitmap(5, 4, 8, {0x02, 0x07, 0x00, 0x03, 0x01, 0x02, 0x03, 0x00, 0x00, 0x01})),
            Reference(5, 4, 8, early));
  // Without a stated size the data runs to the end of the file.
  EXPECT_EQ(ConvertBitmap(MakeBitmap(
                {.width = 5, .height = 3, .bits = 8, .compression = 1, .sizeImage = 0}, data)),
            ref);
}

TEST(Mend, Rle4IsDecoded) {
  // The run gives 1 2 1 and the literal adds 3 4, which fills the 5-pixel row and packs into 12 13
  // 40. Literals are padded to an even byte count: 3 pixels take 2 bytes and need no pad, 5 take 3
  // and need one. The missing end mark is accepted because both rows have been ended; the "RLE
  // without end" case below stops after one row of three and is refused.
  const TBytes data = {0x03, 0x12,             // nibbles 1 2 1
                       0x00, 0x03, 0x34, 0x50, // literal 3 4 5 (its last pixel falls off the row)
                       0x00, 0x00, 0x00, 0x05,
                       0xAB, 0xCD, 0xE0, 0x00, // literal of 5 with its pad byte
                       0x00, 0x00};            // last row ended, no end-of-bitmap mark
  const TBytes plain = {0x12, 0x13, 0x40, 0x00, /**/ 0xAB, 0xCD, 0xE0, 0x00};
  const auto ref = Reference(5, 2, 4, plain);
  ASSERT_TRUE(ref);
  EXPECT_EQ(ConvertBitmap(RleBitmap(5, 2, 4, data)), ref);
}

TEST(Mend, RefusedBitmaps) {
  const TBytes px = TestPixels(8, 8, 8);
  const TBytes px24 = TestPixels(8, 8, 24);
  auto truncated = MakeBitmap({.width = 8, .height = 8, .bits = 24}, px24);
  truncated.pop_back();
  // 30 bytes hold the whole 14-byte file header but only 16 of the 40 bytes that follow.
  const auto headerOnly = [](std::vector<std::uint8_t> b) {
    b.resize(30);
    return b;
  };
  // Several cases sit just past a limit. The palette ends at 54 + 1024 = 1078, so an offset of
  // 1054 falls inside it. A height of -2^31 has no positive 32-bit counterpart. A run may pass the
  // row's end, but a move of 6 in a row of 5 may not, and a move up 3 from row 0 leaves a 3-row
  // image. An early end mark is legal, so the last case must fail for its size: two bytes of data
  // claim 900,000,000 pixels.
  const struct {
    const char* what;
    TBytes bitmap;
  } cases[] = {
      {"JPEG", MakeBitmap({.width = 8, .height = 8, .bits = 24, .compression = 4}, px24)},
      {"PNG", MakeBitmap({.width = 8, .height = 8, .bits = 32, .compression = 5}, px24)},
      {"unknown compression",
       MakeBitmap({.width = 8, .height = 8, .bits = 24, .compression = 9}, px24)},
      {"5-6-5",
       MakeBitmap(
           {.width = 8, .height = 8, .bits = 16, .compression = 3, .masks = {0xF800, 0x7E0, 0x1F}},
           TestPixels(8, 8, 16))},
      {"swapped 32-bit fields", MakeBitmap({.width = 8,
                                            .height = 8,
                                            .bits = 32,
                                            .compression = 3,
                                            .masks = {0xFF, 0xFF00, 0xFF0000}},
                                           TestPixels(8, 8, 32))},
      {"24-bit fields", MakeBitmap({.width = 8,
                                    .height = 8,
                                    .bits = 24,
                                    .compression = 3,
                                    .masks = {0xFF0000, 0xFF00, 0xFF}},
                                   px24)},
      {"two planes", MakeBitmap({.width = 8, .height = 8, .bits = 8, .planes = 2}, px)},
      {"3 bits", MakeBitmap({.width = 8, .height = 8, .bits = 3}, px)},
      {"width 0", MakeBitmap({.width = 0, .height = 8, .bits = 8}, px)},
      {"negative width", MakeBitmap({.width = -8, .height = 8, .bits = 8}, px)},
      {"height 0", MakeBitmap({.width = 8, .height = 0, .bits = 8}, px)},
      {"height -2^31", MakeBitmap({.width = 8, .height = INT32_MIN, .bits = 8}, px)},
      {"header of 64 bytes",
       MakeBitmap({.width = 8, .height = 8, .bits = 8, .headerSize = 64}, px)},
      {"header of 0 bytes", MakeBitmap({.width = 8, .height = 8, .bits = 8, .headerSize = 0}, px)},
      {"pixels cut short", truncated},
      {"headers cut short", headerOnly(MakeBitmap({.width = 8, .height = 8, .bits = 8}, px))},
      {"pixels inside the palette",
       MakeBitmap({.width = 8, .height = 8, .bits = 8, .offBits = 54 + 1000}, px)},
      {"pixels beyond the end",
       Patched(MakeBitmap({.width = 8, .height = 8, .bits = 8}, px), 10, 0x7FFFFFFF)},
      {"size of the pixels beyond the end",
       Patched(MakeBitmap({.width = 8, .height = 8, .bits = 8}, px), 22, 0x7FFFFFFF)},
      {"4 GiB of pixels", MakeBitmap({.width = 65535, .height = 65535, .bits = 32}, px)},
      {"2^31 wide", MakeBitmap({.width = INT32_MAX, .height = 1, .bits = 1}, px)},
      {"RLE top-down", MakeBitmap({.width = 5, .height = -3, .bits = 8, .compression = 1}, {0, 1})},
      {"RLE8 at 4 bits",
       MakeBitmap({.width = 5, .height = 3, .bits = 4, .compression = 1}, {0, 1})},
      {"RLE4 at 8 bits",
       MakeBitmap({.width = 5, .height = 3, .bits = 8, .compression = 2}, {0, 1})},
      {"RLE without end", RleBitmap(5, 3, 8, {0x05, 0x01, 0x00, 0x00})},
      {"RLE run above the top", RleBitmap(5, 1, 8, {0x00, 0x00, 0x01, 0x01})},
      {"RLE move past the row", RleBitmap(5, 3, 8, {0x00, 0x02, 0x06, 0x00, 0x00, 0x01})},
      {"RLE move past the top", RleBitmap(5, 3, 8, {0x00, 0x02, 0x00, 0x03, 0x00, 0x01})},
      {"RLE literal cut short", RleBitmap(5, 3, 8, {0x00, 0x05, 0x01, 0x02})},
      {"RLE size beyond the file",
       MakeBitmap({.width = 5, .height = 3, .bits = 8, .compression = 1, .sizeImage = 1000},
                  {0, 1})},
      {"RLE claiming a huge image", RleBitmap(30000, 30000, 8, {0x00, 0x01})},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConvertBitmap(c.bitmap), std::nullopt) << c.what;
}

TEST(Mend, WriteFailureIsReported) {
  const TBytes bitmap = MakeBitmap({.width = 32, .height = 32, .bits = 24}, TestPixels(32, 32, 24));
  // The whole icon takes 3262 bytes, so the limits fall at the very start, inside the image header
  // (22 to 61), inside the pixels (62 to 3133) and one byte before the end of the mask.
  for (std::size_t limit : {0u, 30u, 100u, 3261u}) {
    TMemoryInput in(bitmap);
    TConversion c;
    // The steps run in this order and must all succeed, so that the false result below can only
    // come from writing. Input and conversion are new for each limit, so no position or state
    // carries over.
    ASSERT_TRUE(c.ReadFileHeader(in) && c.ReadInfoHeader(in) && c.MakeIconHeader() &&
                c.CheckImageData(in));
    TMemoryOutput out(limit);
    EXPECT_FALSE(c.WriteIconFile(in, out)) << limit;
  }
}

TEST(PixelCopy, RowsTurnOverWhateverTheBuffer) {
  // Each byte equals its own index, so one that is misplaced shows up. 60 divides evenly by all
  // three row sizes, giving 15, 5 and 3 rows.
  TBytes rows(5 * 12);
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i] = static_cast<std::uint8_t>(i);
  for (std::uint32_t rowBytes : {4u, 12u, 20u}) {
    // 7 bytes are less than one row of 12 or 20 and no multiple of 4, 12 hold exactly one middle
    // row, 25 hold two of those with a byte to spare, and 64 take everything at once. The output
    // must not depend on which applies.
    for (std::size_t bufferBytes : {7u, 12u, 25u, 64u}) {
      const std::uint32_t n = static_cast<std::uint32_t>(rows.size() / rowBytes);
      TMemoryInput in(rows);
      TMemoryOutput out;
      std::vector<std::uint8_t> buffer(bufferBytes);
      ASSERT_TRUE(CopyRowsReversed(in, out, 0, rowBytes, n, buffer));
      TBytes expected(rows.begin(), rows.begin() + n * rowBytes);
      EXPECT_EQ(out.Bytes(), ReverseRows(expected, rowBytes)) << rowBytes << " " << bufferBytes;
    }
  }
}

} // namespace
} // namespace glyforge::test
