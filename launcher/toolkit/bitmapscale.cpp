#include "toolkit/bitmapscale.h"

#include <cstdint>
#include <vector>

namespace {

// Where destination pixel `at` of `to` samples the source of `from` pixels:
// the left (or upper) source pixel and the right one's weight in 1/256.
struct TSample {
  int first;
  int weight;
};

std::vector<TSample> Samples(int from, int to) {
  std::vector<TSample> samples(static_cast<std::size_t>(to));
  for (int at = 0; at < to; ++at) {
    // Pixel centres: (at + 0.5) * from / to - 0.5, in 1/256.
    const std::int64_t position = ((2 * static_cast<std::int64_t>(at) + 1) * from * 256) /
                                      (2 * static_cast<std::int64_t>(to)) -
                                  128;
    if (position <= 0) {
      samples[static_cast<std::size_t>(at)] = {0, 0};
    } else if (position >= static_cast<std::int64_t>(from - 1) * 256) {
      samples[static_cast<std::size_t>(at)] = {from - 1, 0};
    } else {
      samples[static_cast<std::size_t>(at)] = {static_cast<int>(position / 256),
                                               static_cast<int>(position % 256)};
    }
  }
  return samples;
}

} // namespace

TBitmapHandle NewTopDownDib(int width, int height, void*& bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  bits = nullptr;
  TBitmapHandle made(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bits) made.reset();
  return made;
}

TBitmapHandle ScalePremultiplied(HBITMAP source, int width, int height) {
  BITMAP shape{};
  if (width <= 0 || height <= 0 || !GetObjectW(source, sizeof shape, &shape) ||
      shape.bmBitsPixel != 32)
    return nullptr;
  const int sourceWidth = shape.bmWidth, sourceHeight = shape.bmHeight;
  // The source's rows top-down, whichever way the section stores them (the
  // system does not say reliably): a copy for the time of the scaling.
  BITMAPINFO sourceInfo{};
  sourceInfo.bmiHeader = {
      sizeof sourceInfo.bmiHeader, sourceWidth, -sourceHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<std::uint8_t> sourceBits(static_cast<std::size_t>(sourceWidth) *
                                       static_cast<std::size_t>(sourceHeight) * 4);
  {
    const HDC screen = GetDC(nullptr);
    const int copied = GetDIBits(screen, source, 0, static_cast<UINT>(sourceHeight),
                                 sourceBits.data(), &sourceInfo, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (copied != sourceHeight) return nullptr;
  }
  const auto sourceRow = [&](int y) {
    return sourceBits.data() +
           static_cast<std::size_t>(y) * static_cast<std::size_t>(sourceWidth) * 4;
  };

  void* bits = nullptr;
  TBitmapHandle scaled = NewTopDownDib(width, height, bits);
  if (!scaled) return nullptr;
  GdiFlush();

  const std::vector<TSample> columns = Samples(sourceWidth, width);
  const std::vector<TSample> rows = Samples(sourceHeight, height);
  auto* out = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < height; ++y) {
    const TSample row = rows[static_cast<std::size_t>(y)];
    const std::uint8_t* upper = sourceRow(row.first);
    const std::uint8_t* lower = sourceRow(row.weight ? row.first + 1 : row.first);
    for (int x = 0; x < width; ++x) {
      const TSample column = columns[static_cast<std::size_t>(x)];
      const int left = column.first * 4;
      const int right = (column.weight ? column.first + 1 : column.first) * 4;
      for (int channel = 0; channel < 4; ++channel) {
        const int top =
            upper[left + channel] * (256 - column.weight) + upper[right + channel] * column.weight;
        const int bottom =
            lower[left + channel] * (256 - column.weight) + lower[right + channel] * column.weight;
        *out++ = static_cast<std::uint8_t>(
            (top * (256 - row.weight) + bottom * row.weight + (1 << 15)) >> 16);
      }
    }
  }
  return scaled;
}
