// Reading the header fields of a bitmap file held as bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The little-endian number of `size` bytes at `at`.
inline std::uint32_t FieldAt(std::span<const unsigned char> file, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | file[at + static_cast<std::size_t>(i)];
  return value;
}
