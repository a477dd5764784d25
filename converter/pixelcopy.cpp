/*
 * Moves pixel data from input to output through a buffer the caller lends, whose contents are
 * overwritten. Any failed read, write or seek ends the copy at once, leaving what was already
 * written.
 */
#include "pixelcopy.h"

#include <algorithm>

namespace glyforge {

bool CopyBytes(TInput& in, TOutput& out, std::uint64_t count, std::span<std::uint8_t> buffer) {
  // The buffer must not be empty, since count falls only by the size of each part.
  while (count > 0) {
    const auto part =
        buffer.first(static_cast<std::size_t>(std::min<std::uint64_t>(count, buffer.size())));
    if (!ReadExact(in, part) || !out.Write(part)) return false;
    count -= part.size();
  }
  return true;
}

bool CopyRowsReversed(TInput& in, TOutput& out, std::uint64_t offset, std::uint32_t rowBytes,
                      std::uint32_t rows, std::span<std::uint8_t> buffer) {
  if (rowBytes > buffer.size()) { // rows wider than the buffer go one at a time
    for (std::uint32_t r = rows; r-- > 0;) {
      if (!in.Seek(offset + std::uint64_t{r} * rowBytes) || !CopyBytes(in, out, rowBytes, buffer)) {
        return false;
      }
    }
    return true;
  }
  // Otherwise as many rows as fit are read at once, from the end backwards,
  // and turned over in the buffer.
  const std::uint32_t perBlock = static_cast<std::uint32_t>(buffer.size() / rowBytes);
  for (std::uint32_t end = rows; end > 0;) {
    const std::uint32_t n = std::min(perBlock, end);
    const std::uint32_t start = end - n;
    const auto block = buffer.first(std::size_t{n} * rowBytes);
    if (!in.Seek(offset + std::uint64_t{start} * rowBytes) || !ReadExact(in, block)) return false;
    // Swaps outer rows inwards; the middle row of an odd block stays put.
    for (std::uint32_t i = 0; i < n / 2; ++i) {
      auto a = block.subspan(std::size_t{i} * rowBytes, rowBytes);
      auto b = block.subspan(std::size_t{n - 1 - i} * rowBytes, rowBytes);
      std::swap_ranges(a.begin(), a.end(), b.begin());
    }
    if (!out.Write(block)) return false;
    end = start;
  }
  return true;
}

bool WriteZeros(TOutput& out, std::uint64_t count, std::span<std::uint8_t> buffer) {
  // Clears no more than will be written, so a small mask does not touch the whole buffer.
  buffer = buffer.first(static_cast<std::size_t>(std::min<std::uint64_t>(count, buffer.size())));
  std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
  while (count > 0) {
    const auto part =
        buffer.first(static_cast<std::size_t>(std::min<std::uint64_t>(count, buffer.size())));
    if (!out.Write(part)) return false;
    count -= part.size();
  }
  return true;
}

} // namespace glyforge
