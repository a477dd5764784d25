#include "conversion.h"

#include "pixelcopy.h"
#include "rle.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace glyforge {
namespace {

constexpr std::uint32_t kCoreHeaderBytes = 12;

// A copy block for one step of the writing, sized to what that step moves and
// left uninitialised: a small icon touches few pages.
struct TBlock {
  explicit TBlock(std::uint64_t need)
      : size(static_cast<std::size_t>(std::clamp<std::uint64_t>(need, 1, kCopyBufferBytes))),
        storage(std::make_unique_for_overwrite<std::uint8_t[]>(size)), bytes(storage.get(), size) {}
  std::size_t size;
  std::unique_ptr<std::uint8_t[]> storage;
  std::span<std::uint8_t> bytes;
};

bool KnownInfoHeaderSize(std::uint32_t size) {
  return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// The bit fields an icon's plain layout stands for: 8-8-8 (with or without
// alpha) for 32 bits, 5-5-5 for 16 bits.
bool StandardMasks(std::uint16_t bits, const std::array<std::uint32_t, 4>& m) {
  if (bits == 32) {
    // The alpha mask may be zero, which is also what ColorMasks[3] keeps when the file supplied
    // only three masks.
    return m[0] == 0x00FF0000 && m[1] == 0x0000FF00 && m[2] == 0x000000FF &&
           (m[3] == 0 || m[3] == 0xFF000000);
  }
  if (bits == 16) {
    return m[0] == 0x7C00 && m[1] == 0x03E0 && m[2] == 0x001F && (m[3] == 0 || m[3] == 0x8000);
  }
  return false;
}

} // namespace

bool TConversion::ReadFileHeader(TInput& in) {
  std::array<std::uint8_t, kFileHeaderBytes> bytes{};
  const std::size_t got = in.Read(bytes);
  FileHeader = ParseFileHeader(bytes);
  // Two bytes are enough to pass here; fields a shorter file does not reach keep the zeros of the
  // buffer.
  return got >= 2 && FileHeader.bfType == kBitmapSignature;
}

bool TConversion::ReadInfoHeader(TInput& in) {
  // 124 bytes hold the longest header accepted, and also a 40-byte header with four masks behind
  // it (56 bytes).
  std::array<std::uint8_t, 124> bytes{};
  if (!ReadExact(in, std::span(bytes).first(4))) return false;
  const std::uint32_t size = GetU32(bytes, 0);
  if (size == kCoreHeaderBytes) {
    if (!ReadExact(in, std::span(bytes).subspan(4, 8))) return false;
    InfoHeader = {};
    InfoHeader.biSize = size;
    // The old header's sizes are unsigned 16-bit values, so the height is never negative and such
    // a bitmap counts as bottom-up.
    InfoHeader.biWidth = GetU16(bytes, 4);
    InfoHeader.biHeight = GetU16(bytes, 6);
    InfoHeader.biPlanes = GetU16(bytes, 8);
    InfoHeader.biBitCount = GetU16(bytes, 10);
    Source.paletteOffset = kFileHeaderBytes + kCoreHeaderBytes;
    return true;
  }
  // The size must be recognised first: it comes from the file, and subspan with an arbitrary
  // length would run past the 124 bytes.
  if (!KnownInfoHeaderSize(size) || !ReadExact(in, std::span(bytes).subspan(4, size - 4))) {
    return false;
  }
  InfoHeader = ParseInfoHeader(std::span(bytes).first<kInfoHeaderBytes>());
  // Masks live in the longer headers; a 40-byte header with bit fields is
  // followed by them.
  std::size_t masks = 0;
  if (size > kInfoHeaderBytes) {
    masks = (size - kInfoHeaderBytes) / 4;
  } else if (InfoHeader.biCompression == kBiBitFields ||
             InfoHeader.biCompression == kBiAlphaBitFields) {
    masks = InfoHeader.biCompression == kBiBitFields ? 3 : 4;
    if (!ReadExact(in, std::span(bytes).subspan(kInfoHeaderBytes, masks * 4))) return false;
  }
  // A 52-byte header yields (52 - 40) / 4 = 3 masks; a 108-byte one yields 17, of which the first
  // four are the colour masks.
  for (std::size_t i = 0; i < std::min<std::size_t>(masks, 4); ++i) {
    ColorMasks[i] = GetU32(bytes, kInfoHeaderBytes + 4 * i);
  }
  // Masks behind a 40-byte header push the palette back: three of them put it at 14 + 40 + 12 =
  // 66. In longer headers they are already part of size.
  Source.paletteOffset = kFileHeaderBytes + size + (size == kInfoHeaderBytes ? masks * 4 : 0);
  return true;
}

bool TConversion::MakeIconHeader() {
  const TBitmapInfoHeader& h = InfoHeader;
  const std::uint16_t bits = h.biBitCount;
  // The smallest 32-bit height is refused because negating it below would overflow.
  if (h.biPlanes != 1 || h.biWidth <= 0 || h.biHeight == 0 ||
      h.biHeight == std::numeric_limits<std::int32_t>::min()) {
    return false;
  }
  if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    return false;
  }
  TSourceLayout& s = Source;
  s.width = static_cast<std::uint32_t>(h.biWidth);
  s.topDown = h.biHeight < 0;
  s.height =
      s.topDown ? static_cast<std::uint32_t>(-h.biHeight) : static_cast<std::uint32_t>(h.biHeight);
  const bool core = h.biSize == kCoreHeaderBytes;
  s.paletteEntryBytes = core ? 3 : 4;

  // The old header has no compression field, so it is treated as uncompressed.
  switch (core ? kBiRgb : h.biCompression) {
  case kBiRgb:
    s.form = TPixelForm::Plain;
    break;
  case kBiRle8:
  case kBiRle4:
    // Run-length data always runs bottom-up.
    if (s.topDown || bits != (h.biCompression == kBiRle8 ? 8 : 4)) return false;
    s.form = h.biCompression == kBiRle8 ? TPixelForm::Rle8 : TPixelForm::Rle4;
    break;
  case kBiBitFields:
  case kBiAlphaBitFields:
    if (!StandardMasks(bits, ColorMasks)) return false;
    s.form = TPixelForm::Plain;
    break;
  default: // JPEG, PNG and anything else an icon cannot hold as it is
    return false;
  }

  // Rows are padded to 32 bits: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words, 16
  // bytes. The mask has one bit a pixel, so its row takes 4 bytes.
  const std::uint64_t rowBytes = (std::uint64_t{s.width} * bits + 31) / 32 * 4;
  const std::uint64_t pixelBytes = rowBytes * s.height;
  const std::uint64_t maskBytes = (std::uint64_t{s.width} + 31) / 32 * 4 * s.height;
  const std::uint32_t fullPalette = bits <= 8 ? 1u << bits : 0;
  PaletteSize = static_cast<std::uint16_t>(fullPalette * 4);
  const std::uint64_t imageBytes = kInfoHeaderBytes + PaletteSize + pixelBytes + maskBytes;
  if (kIconHeaderBytes + imageBytes > std::numeric_limits<std::uint32_t>::max()) return false;
  if (s.form != TPixelForm::Plain && pixelBytes > kMaxRleImageBytes) return false;
  s.rowBytes = static_cast<std::uint32_t>(rowBytes);
  s.pixelBytes = static_cast<std::uint32_t>(pixelBytes);
  MaskSize = static_cast<std::uint32_t>(maskBytes);

  // A shorter palette than the depth allows is stored as it is; the icon
  // gets the full one. Deeper bitmaps may carry a colour table the icon
  // does not use.
  s.paletteEntries = 0;
  if (fullPalette != 0) {
    // With 8 bits and biClrUsed 20, 20 entries are read and 256 written. A count of zero or one
    // beyond the depth means the full palette, which keeps the read within CheckImageData's
    // 1024-byte buffer.
    const bool shortPalette = !core && h.biClrUsed != 0 && h.biClrUsed < fullPalette;
    s.paletteEntries = shortPalette ? h.biClrUsed : fullPalette;
  }
  s.pixelOffset = FileHeader.bfOffBits;
  // Pixels may start after a gap but not inside the palette: a 40-byte header with 16 colours
  // needs an offset of at least 54 + 64 = 118.
  if (s.pixelOffset < s.paletteOffset + std::uint64_t{s.paletteEntries} * s.paletteEntryBytes) {
    return false;
  }
  // For run-length data this may still be zero; CheckImageData then settles it from the file's
  // length.
  s.storedBytes = s.form == TPixelForm::Plain ? pixelBytes : h.biSizeImage;

  IconHeader = {};
  IconHeader.idType = 1;
  IconHeader.idCount = 1;
  // The directory holds sizes as bytes, 0 meaning 256; readers take wider
  // sizes from the image's own header.
  IconHeader.bWidth = static_cast<std::uint8_t>(s.width);
  IconHeader.bHeight = static_cast<std::uint8_t>(s.height);
  // 4 bits give 16 colours; 256 would not fit the byte, so 8 bits and deeper are written as 0.
  IconHeader.bColorCount = bits < 8 ? static_cast<std::uint8_t>(1u << bits) : 0;
  IconHeader.wPlanes = h.biPlanes;
  IconHeader.wBitCount = bits;
  IconHeader.dwBytesInRes = static_cast<std::uint32_t>(imageBytes);
  IconHeader.dwImageOffset = kIconHeaderBytes;
  return true;
}

bool TConversion::CheckImageData(TInput& in) {
  const std::optional<std::uint64_t> length = in.Length();
  TSourceLayout& s = Source;
  // Comes before the subtractions below, which would wrap round if the pixels began past the end.
  if (!length || s.pixelOffset > *length) return false;
  if (s.form != TPixelForm::Plain && s.storedBytes == 0) {
    s.storedBytes = *length - s.pixelOffset; // the size may be left out: the data runs to the end
  }
  if (s.storedBytes > *length - s.pixelOffset) return false;

  Palette = {};
  std::array<std::uint8_t, 1024> stored{};
  const std::size_t storedPalette = std::size_t{s.paletteEntries} * s.paletteEntryBytes;
  if (!in.Seek(s.paletteOffset) || !ReadExact(in, std::span(stored).first(storedPalette))) {
    return false;
  }
  // Three-byte entries are spread to four: entry 1 moves from bytes 3-5 to bytes 4-6, and byte 7
  // stays zero. Entries the file lacks stay zero as well.
  for (std::size_t i = 0; i < s.paletteEntries; ++i) {
    std::copy_n(stored.begin() + static_cast<std::ptrdiff_t>(i * s.paletteEntryBytes),
                s.paletteEntryBytes, Palette.begin() + static_cast<std::ptrdiff_t>(i * 4));
  }

  if (s.form == TPixelForm::Plain) return true;
  // A dry run with the same arguments WriteIconFile uses, so that broken run-length data is found
  // before an output file exists.
  TNullOutput discard;
  return in.Seek(s.pixelOffset) &&
         DecodeRle(in, s.storedBytes, {s.form == TPixelForm::Rle4, s.width, s.height, s.rowBytes},
                   discard);
}

bool TConversion::WriteIconFile(TInput& in, TOutput& out) {
  const TSourceLayout& s = Source;
  InfoHeader.biSize = kInfoHeaderBytes;
  InfoHeader.biHeight = static_cast<std::int32_t>(s.height * 2);
  InfoHeader.biCompression = kBiRgb;
  InfoHeader.biSizeImage = s.pixelBytes;
  InfoHeader.biXPelsPerMeter = 0;
  InfoHeader.biYPelsPerMeter = 0;
  InfoHeader.biClrUsed = 0;
  InfoHeader.biClrImportant = 0;

  bool ok = out.Write(IconHeaderBytes(IconHeader)) && out.Write(InfoHeaderBytes(InfoHeader)) &&
            out.Write(std::span(Palette).first(PaletteSize));
  if (!ok || !in.Seek(s.pixelOffset)) return false;
  switch (s.form) {
  case TPixelForm::Plain: {
    TBlock block(s.pixelBytes);
    ok = s.topDown ? CopyRowsReversed(in, out, s.pixelOffset, s.rowBytes, s.height, block.bytes)
                   : CopyBytes(in, out, s.pixelBytes, block.bytes);
    break;
  }
  case TPixelForm::Rle8:
  case TPixelForm::Rle4:
    ok = DecodeRle(in, s.storedBytes, {s.form == TPixelForm::Rle4, s.width, s.height, s.rowBytes},
                   out);
    break;
  }
  // The mask's block comes once the pixels' is gone: the DOS program's heap
  // holds one large block at a time.
  return ok && WriteZeros(out, MaskSize, TBlock(MaskSize).bytes);
}

} // namespace glyforge
