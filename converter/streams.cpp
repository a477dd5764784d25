/*
 * Reads from a borrowed span and appends to an owned vector.
 */
#include "streams.h"

#include <algorithm>

namespace glyforge {

std::size_t TMemoryInput::Read(std::span<std::uint8_t> into) {
  const std::size_t n = std::min(into.size(), bytes_.size() - at_);
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), n, into.begin());
  at_ += n;
  return n;
}

bool TMemoryInput::Seek(std::uint64_t offset) {
  // Keeps at_ within the size, so Read's subtraction cannot wrap.
  if (offset > bytes_.size()) return false;
  at_ = static_cast<std::size_t>(offset);
  return true;
}

bool TMemoryOutput::Write(std::span<const std::uint8_t> bytes) {
  // With limit 10 and 8 bytes held, 3 more are refused whole.
  if (bytes.size() > limit_ - bytes_.size()) return false;
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return true;
}

} // namespace glyforge
