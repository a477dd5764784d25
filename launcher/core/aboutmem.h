// The About box's memory figures as text. Portable: the platform supplies the
// numbers and the locale's thousands separator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the About box shows of the machine's memory.
struct TMemoryFigures {
  std::uint64_t TotalPhys = 0;  // bytes of physical memory
  std::uint32_t MemoryLoad = 0; // percent of memory in use, 0 to 100
};

// The total in kilobytes, rounded to a whole number, its digits grouped in
// threes with the separator, then " KB": 512 MiB reads "524,288 KB".
std::string FormatKilobytes(std::uint64_t bytes, std::string_view thousandsSeparator);

// The memory load: the decimal percentage, a blank and "%".
std::string FormatMemoryLoad(std::uint32_t percent);
