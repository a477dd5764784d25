// One conversion of a bitmap file into a one-image icon file: the state that
// starts zero-filled and the operations on it, called in this order:
// ReadFileHeader, ReadInfoHeader, MakeIconHeader, CheckImageData, then (with
// the output open) WriteIconFile. Each reports success as true or false.
#pragma once

#include "bmpformat.h"
#include "streams.h"

#include <array>
#include <cstdint>

namespace glyforge {

enum class TPixelForm { Plain, Rle8, Rle4 };

// Where the palette and the pixels lie in the bitmap file and what form the
// pixels take; worked out from the headers by MakeIconHeader.
struct TSourceLayout {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool topDown = false;
  TPixelForm form = TPixelForm::Plain;
  std::uint32_t paletteEntryBytes = 4; // 3 in the old 12-byte header
  std::uint32_t paletteEntries = 0;    // entries stored; the rest of the icon's palette is zero
  std::uint64_t paletteOffset = 0;
  std::uint64_t pixelOffset = 0;
  std::uint32_t rowBytes = 0;    // one plain row, padded to 4 bytes
  std::uint32_t pixelBytes = 0;  // all plain rows: the icon's XOR image
  std::uint64_t storedBytes = 0; // pixel data the file holds (compressed size for RLE)
};

// The largest plain image a run-length-encoded bitmap may expand to: a few
// bytes of such data can claim any size, and the icon is written in full.
inline constexpr std::uint32_t kMaxRleImageBytes = 64u << 20;

struct TConversion {
  TBitmapFileHeader FileHeader;
  TBitmapInfoHeader InfoHeader; // in the 40-byte form, whatever form the file has
  TIconHeader IconHeader;
  std::uint16_t PaletteSize = 0;
  std::uint32_t MaskSize = 0;
  // What longer headers and the bit-field compression add: red, green, blue
  // and alpha masks.
  std::array<std::uint32_t, 4> ColorMasks{};
  TSourceLayout Source;
  std::array<std::uint8_t, 1024> Palette{}; // the icon's palette, 4 bytes an entry

  // Reads the 14-byte file header; true when it begins with "BM".
  bool ReadFileHeader(TInput& in);
  // Reads an info header of 12, 40, 52, 56, 108 or 124 bytes, and the colour
  // masks that follow a 40-byte one with bit-field compression.
  bool ReadInfoHeader(TInput& in);
  // Fills IconHeader, PaletteSize, MaskSize and Source; false for a bitmap an
  // icon cannot hold: compression other than RLE or standard bit fields,
  // planes other than 1, an unknown depth, sizes of zero or beyond 32 bits.
  bool MakeIconHeader();
  // Checks that the file holds the palette and pixels the headers announce
  // (run-length data is decoded once to check it) and reads the palette.
  bool CheckImageData(TInput& in);
  // Writes the whole icon: directory, 40-byte header, palette, plain
  // bottom-up pixels and an all-zero AND mask. False when a read or a write
  // fails. Rewrites InfoHeader into the icon's form.
  bool WriteIconFile(TInput& in, TOutput& out);
};

} // namespace glyforge
