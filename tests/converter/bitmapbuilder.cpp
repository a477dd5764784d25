/*
 * Assembles bitmap files byte by byte, low byte first, and supplies the palettes, pixel rows and
 * readers that go with them. A test makes rows with TestPixels, may turn them over with
 * ReverseRows, and hands them with a shape to MakeBitmap, which works out the offsets first and
 * then appends headers, masks, palette, filler and pixels. The shape's values are not checked, so
 * it can also describe a bitmap that must be refused. No state is kept, so equal arguments give
 * equal bytes.
 */
#include "bitmapbuilder.h"

#include <algorithm>
#include <cstdlib>

namespace glyforge::test {
namespace {

void Put16(TBytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(TBytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

} // namespace

// Rounds the row's bits up to whole 32-bit words: 33 pixels of 1 bit give (33 + 31) / 32 * 4 = 8
// bytes. The 64-bit product keeps a large positive width from overflowing.
std::uint32_t RowBytes(std::int32_t width, std::uint16_t bits) {
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4);
}

TBytes TestPalette(std::uint32_t entries, std::uint32_t entryBytes) {
  TBytes p;
  for (std::uint32_t i = 0; i < entries; ++i) {
    p.push_back(static_cast<std::uint8_t>(i));
    p.push_back(static_cast<std::uint8_t>(255 - i));
    p.push_back(static_cast<std::uint8_t>(i * 7));
    if (entryBytes == 4) p.push_back(0);
  }
  return p;
}

TBytes TestPixels(std::int32_t width, std::int32_t height, std::uint16_t bits) {
  const std::uint32_t row = RowBytes(width, bits);
  const std::uint32_t used =
      static_cast<std::uint32_t>((static_cast<std::uint64_t>(width) * bits + 7) / 8);
  const std::uint32_t rows = static_cast<std::uint32_t>(std::abs(height));
  TBytes px(static_cast<std::size_t>(row) * rows, 0);
  for (std::uint32_t y = 0; y < rows; ++y) {
    for (std::uint32_t x = 0; x < used; ++x) {
      px[std::size_t{y} * row + x] = static_cast<std::uint8_t>(x * 31 + y * 17 + 5);
    }
    // A partly used last byte keeps its unused low bits zero.
    const unsigned tailBits = static_cast<unsigned>((static_cast<std::uint64_t>(width) * bits) % 8);
    // 17 pixels of 4 bits make 68 bits: 9 used bytes, tailBits 4 and mask 0xF0.
    if (tailBits != 0)
      px[std::size_t{y} * row + used - 1] &= static_cast<std::uint8_t>(0xFF << (8 - tailBits));
  }
  return px;
}

TBytes MakeBitmap(const TBitmapShape& s, const TBytes& pixels, std::optional<TBytes> palette) {
  const std::uint32_t entryBytes = s.headerSize == 12 ? 3 : 4;
  const std::uint32_t full = s.bits <= 8 ? 1u << s.bits : 0;
  if (!palette) palette = TestPalette(s.paletteEntries != 0 ? s.paletteEntries : full, entryBytes);
  const std::uint32_t maskBytes =
      s.headerSize == 40 ? static_cast<std::uint32_t>(s.masks.size() * 4) : 0;
  const std::uint32_t headerEnd = 14 + s.headerSize + maskBytes;
  const std::uint32_t pixelOffset =
      s.offBits.value_or(headerEnd + static_cast<std::uint32_t>(palette->size()) + s.gap);

  TBytes b;
  b.push_back('B');
  b.push_back('M');
  Put32(b, static_cast<std::uint32_t>(pixelOffset + pixels.size()));
  Put32(b, 0);
  Put32(b, pixelOffset);
  Put32(b, s.headerSize);
  if (s.headerSize == 12) {
    Put16(b, static_cast<std::uint32_t>(s.width));
    Put16(b, static_cast<std::uint32_t>(s.height));
    Put16(b, s.planes);
    Put16(b, s.bits);
  } else {
    Put32(b, static_cast<std::uint32_t>(s.width));
    Put32(b, static_cast<std::uint32_t>(s.height));
    Put16(b, s.planes);
    Put16(b, s.bits);
    Put32(b, s.compression);
    Put32(b, s.sizeImage.value_or(static_cast<std::uint32_t>(pixels.size())));
    // Being non-zero, this pair gives ExactIcon's check for zeros at icon offsets 46 and 50
    // something to catch.
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, s.clrUsed);
    Put32(b, s.clrUsed);
    // Longer headers: masks, then zeros for the rest (colour space and so on).
    const std::size_t end = b.size() + (s.headerSize > 40 ? s.headerSize - 40 : 0);
    // The masks start 40 bytes into the header and stop at its end: 52 bytes leave room for three,
    // 56 for four.
    for (std::size_t i = 0; s.headerSize > 40 && i < s.masks.size() && b.size() < end; ++i) {
      Put32(b, s.masks[i]);
    }
    while (b.size() < end)
      b.push_back(0);
    if (s.headerSize == 40) {
      for (std::uint32_t m : s.masks)
        Put32(b, m);
    }
  }
  b.insert(b.end(), palette->begin(), palette->end());
  // The first resize adds filler up to the pixels; the second cuts back to pixelOffset, so the
  // pixels land exactly there even when offBits points into the palette, whose tail is then lost.
  b.resize(std::max<std::size_t>(b.size() + s.gap, pixelOffset), 0xEE);
  b.resize(pixelOffset);
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

TBytes ReverseRows(const TBytes& pixels, std::uint32_t rowBytes) {
  TBytes out;
  // Needs a non-zero rowBytes; bytes after the last whole row are dropped.
  for (std::size_t r = pixels.size() / rowBytes; r-- > 0;) {
    out.insert(out.end(), pixels.begin() + static_cast<std::ptrdiff_t>(r * rowBytes),
               pixels.begin() + static_cast<std::ptrdiff_t>((r + 1) * rowBytes));
  }
  return out;
}

// at() throws when the field reaches past the end.
std::uint32_t ReadU32(const TBytes& b, std::size_t at) {
  return static_cast<std::uint32_t>(b.at(at)) | static_cast<std::uint32_t>(b.at(at + 1)) << 8 |
         static_cast<std::uint32_t>(b.at(at + 2)) << 16 |
         static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}
std::uint16_t ReadU16(const TBytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}

} // namespace glyforge::test
