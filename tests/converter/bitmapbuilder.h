// Builds bitmap files in memory for the converter's tests: any header form,
// palette length, compression and pixel layout.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace glyforge::test {

using TBytes = std::vector<std::uint8_t>;

struct TBitmapShape {
  std::int32_t width = 16;
  std::int32_t height = 16; // negative: rows stored top-down
  std::uint16_t bits = 8;
  std::uint16_t planes = 1;
  std::uint32_t headerSize = 40; // 12, 40, 52, 56, 108 or 124 (or any, for refusals)
  std::uint32_t compression = 0;
  std::uint32_t clrUsed = 0;
  std::uint32_t paletteEntries = 0; // entries stored; 0 gives the full palette for <= 8 bits
  std::optional<std::uint32_t> sizeImage = std::nullopt; // default: the pixel bytes stored
  std::optional<std::uint32_t> offBits = std::nullopt;   // default: right after the palette
  std::uint32_t gap = 0;                                 // bytes between palette and pixels
  std::vector<std::uint32_t> masks = {}; // after a 40-byte header, or in a longer one
};

// Plain rows padded to 4 bytes, bottom row first.
std::uint32_t RowBytes(std::int32_t width, std::uint16_t bits);

// A recognisable palette: entry i is (i, 255 - i, i * 7, 0) as blue, green, red, reserved.
TBytes TestPalette(std::uint32_t entries, std::uint32_t entryBytes = 4);

// Rows of varied bytes, bottom row first; the padding of each row is zero.
TBytes TestPixels(std::int32_t width, std::int32_t height, std::uint16_t bits);

// The file: headers from shape, then the palette (TestPalette unless given),
// then pixels as given (stored as they are, so top-down or compressed data is the caller's).
TBytes MakeBitmap(const TBitmapShape& shape, const TBytes& pixels,
                  std::optional<TBytes> palette = std::nullopt);

// Rows reversed: turns bottom-up plain pixels into top-down ones.
TBytes ReverseRows(const TBytes& pixels, std::uint32_t rowBytes);

std::uint32_t ReadU32(const TBytes& b, std::size_t at);
std::uint16_t ReadU16(const TBytes& b, std::size_t at);

} // namespace glyforge::test
