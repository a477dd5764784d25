// The records of the two file formats, and their little-endian byte forms.
// Records are plain values; the byte forms are built field by field so the
// layout never depends on the compiler's packing or the machine's byte order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace glyforge {

inline constexpr std::uint16_t kBitmapSignature = 19778; // "BM"
inline constexpr std::size_t kFileHeaderBytes = 14;
inline constexpr std::size_t kInfoHeaderBytes = 40;
inline constexpr std::size_t kIconHeaderBytes = 22;

inline constexpr std::uint32_t kBiRgb = 0;
inline constexpr std::uint32_t kBiRle8 = 1;
inline constexpr std::uint32_t kBiRle4 = 2;
inline constexpr std::uint32_t kBiBitFields = 3;
inline constexpr std::uint32_t kBiAlphaBitFields = 6;

struct TBitmapFileHeader {
  std::uint16_t bfType = 0;
  std::uint32_t bfSize = 0;
  std::uint16_t bfReserved1 = 0;
  std::uint16_t bfReserved2 = 0;
  std::uint32_t bfOffBits = 0;
};

struct TBitmapInfoHeader {
  std::uint32_t biSize = 0;
  std::int32_t biWidth = 0;
  std::int32_t biHeight = 0;
  std::uint16_t biPlanes = 0;
  std::uint16_t biBitCount = 0;
  std::uint32_t biCompression = 0;
  std::uint32_t biSizeImage = 0;
  std::int32_t biXPelsPerMeter = 0;
  std::int32_t biYPelsPerMeter = 0;
  std::uint32_t biClrUsed = 0;
  std::uint32_t biClrImportant = 0;
};

struct TIconHeader {
  std::uint16_t idReserved = 0;
  std::uint16_t idType = 0;
  std::uint16_t idCount = 0;
  std::uint8_t bWidth = 0;
  std::uint8_t bHeight = 0;
  std::uint8_t bColorCount = 0;
  std::uint8_t bReserved = 0;
  std::uint16_t wPlanes = 0;
  std::uint16_t wBitCount = 0;
  std::uint32_t dwBytesInRes = 0;
  std::uint32_t dwImageOffset = 0;
};

inline std::uint16_t GetU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
inline std::uint32_t GetU32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
inline void PutU16(std::span<std::uint8_t> b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void PutU32(std::span<std::uint8_t> b, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i)
    b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

TBitmapFileHeader ParseFileHeader(std::span<const std::uint8_t, kFileHeaderBytes> bytes);
// Reads the 40-byte layout; longer headers begin with the same fields.
TBitmapInfoHeader ParseInfoHeader(std::span<const std::uint8_t, kInfoHeaderBytes> bytes);
std::array<std::uint8_t, kInfoHeaderBytes> InfoHeaderBytes(const TBitmapInfoHeader& h);
std::array<std::uint8_t, kIconHeaderBytes> IconHeaderBytes(const TIconHeader& h);

} // namespace glyforge
