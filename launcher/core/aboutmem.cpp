#include "core/aboutmem.h"

std::string FormatKilobytes(std::uint64_t bytes, std::string_view thousandsSeparator) {
  // Rounded half up in integers: exact for every 64-bit total, where a
  // floating-point division would lose the last digits of very large ones.
  const std::uint64_t kilobytes = bytes / 1024 + (bytes % 1024 >= 512 ? 1 : 0);
  const std::string digits = std::to_string(kilobytes);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += thousandsSeparator;
    text += digits[i];
  }
  return text + " KB";
}

std::string FormatMemoryLoad(std::uint32_t percent) {
  return std::to_string(percent) + " %";
}
