/*
 * Turns bitmap headers from bytes into records and bitmap and icon headers from records into
 * bytes, each field at a fixed offset through the little-endian helpers. Values pass through
 * unchecked, so judging a signature, size or bit count is left to the caller.
 */
#include "bmpformat.h"

namespace glyforge {

// The values fill the record by position, so their order must match the order of its fields.
TBitmapFileHeader ParseFileHeader(std::span<const std::uint8_t, kFileHeaderBytes> b) {
  return {GetU16(b, 0), GetU32(b, 2), GetU16(b, 6), GetU16(b, 8), GetU32(b, 10)};
}

// Signed fields are read unsigned and converted: the bytes F0 FF FF FF at offset 8 give a biHeight
// of -16, which in a bitmap means rows stored top-down.
TBitmapInfoHeader ParseInfoHeader(std::span<const std::uint8_t, kInfoHeaderBytes> b) {
  return {GetU32(b, 0),
          static_cast<std::int32_t>(GetU32(b, 4)),
          static_cast<std::int32_t>(GetU32(b, 8)),
          GetU16(b, 12),
          GetU16(b, 14),
          GetU32(b, 16),
          GetU32(b, 20),
          static_cast<std::int32_t>(GetU32(b, 24)),
          static_cast<std::int32_t>(GetU32(b, 28)),
          GetU32(b, 32),
          GetU32(b, 36)};
}

std::array<std::uint8_t, kInfoHeaderBytes> InfoHeaderBytes(const TBitmapInfoHeader& h) {
  std::array<std::uint8_t, kInfoHeaderBytes> b{};
  PutU32(b, 0, h.biSize);
  PutU32(b, 4, static_cast<std::uint32_t>(h.biWidth));
  PutU32(b, 8, static_cast<std::uint32_t>(h.biHeight));
  PutU16(b, 12, h.biPlanes);
  PutU16(b, 14, h.biBitCount);
  PutU32(b, 16, h.biCompression);
  PutU32(b, 20, h.biSizeImage);
  PutU32(b, 24, static_cast<std::uint32_t>(h.biXPelsPerMeter));
  PutU32(b, 28, static_cast<std::uint32_t>(h.biYPelsPerMeter));
  PutU32(b, 32, h.biClrUsed);
  PutU32(b, 36, h.biClrImportant);
  return b;
}

// Six bytes of icon directory and one 16-byte entry, 22 in all, so there is room for a single
// image's entry.
std::array<std::uint8_t, kIconHeaderBytes> IconHeaderBytes(const TIconHeader& h) {
  std::array<std::uint8_t, kIconHeaderBytes> b{};
  PutU16(b, 0, h.idReserved);
  PutU16(b, 2, h.idType);
  PutU16(b, 4, h.idCount);
  b[6] = h.bWidth;
  b[7] = h.bHeight;
  b[8] = h.bColorCount;
  b[9] = h.bReserved;
  PutU16(b, 10, h.wPlanes);
  PutU16(b, 12, h.wBitCount);
  PutU32(b, 14, h.dwBytesInRes);
  PutU32(b, 18, h.dwImageOffset);
  return b;
}

} // namespace glyforge
