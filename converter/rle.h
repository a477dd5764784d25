// Decoding of run-length-encoded bitmap pixels (8 and 4 bits a pixel) into
// plain bottom-up rows padded to 4 bytes. Pixels the data skips are index 0.
#pragma once

#include "streams.h"

#include <cstdint>

namespace glyforge {

struct TRleImage {
  bool fourBit = false;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t rowBytes = 0;
};

// Reads at most dataBytes from the input's current position and writes
// rowBytes * height bytes. False for data that runs past the top row, moves
// outside the image or ends before the image does; the output then holds a part.
bool DecodeRle(TInput& in, std::uint64_t dataBytes, const TRleImage& image, TOutput& out);

} // namespace glyforge
