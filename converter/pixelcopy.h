// Large-block copies between the streams: a conversion moves its pixels at
// the speed of a plain file copy and in constant memory.
#pragma once

#include "buffers.h"
#include "streams.h"

#include <cstdint>

namespace glyforge {

// Copies count bytes from the input's current position.
bool CopyBytes(TInput& in, TOutput& out, std::uint64_t count, std::span<std::uint8_t> buffer);

// Copies rows of rowBytes stored top-down at offset, writing the bottom row first.
bool CopyRowsReversed(TInput& in, TOutput& out, std::uint64_t offset, std::uint32_t rowBytes,
                      std::uint32_t rows, std::span<std::uint8_t> buffer);

bool WriteZeros(TOutput& out, std::uint64_t count, std::span<std::uint8_t> buffer);

} // namespace glyforge
