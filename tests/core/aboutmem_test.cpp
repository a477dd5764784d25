// The About box's memory figures as text.
#include "core/aboutmem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

constexpr std::uint64_t KiB = 1024, MiB = KiB * 1024, GiB = MiB * 1024;

struct TKilobyteCase {
  std::uint64_t Bytes;
  const char* Separator;
  const char* Expected;
};

TEST(MemoryFigures, TotalInKilobytesGroupedAndRounded) {
  const TKilobyteCase cases[] = {
      {512 * MiB, ",", "524,288 KB"},
      {2 * GiB, ",", "2,097,152 KB"},
      {4 * GiB, ",", "4,194,304 KB"}, // beyond the 32-bit count
      {6 * GiB + 4 * KiB, ",", "6,291,460 KB"},
      {64 * GiB, ".", "67.108.864 KB"}, // the locale's own separator
      {2 * GiB, "\u00A0",
       "2\u00A0"
       "097\u00A0"
       "152 KB"},                 // a separator of two bytes
      {999 * KiB, ",", "999 KB"}, // no group to separate
      {1000 * KiB, ",", "1,000 KB"},
      {1536, ",", "2 KB"}, // half a kilobyte rounds up
      {1535, ",", "1 KB"},
      {511, ",", "0 KB"},
      {0, ",", "0 KB"},
      {UINT64_MAX, ",", "18,014,398,509,481,984 KB"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatKilobytes(c.Bytes, c.Separator), c.Expected) << c.Bytes;
}

TEST(MemoryFigures, LoadAsPercent) {
  const std::pair<std::uint32_t, const char*> cases[] = {{45, "45 %"}, {0, "0 %"}, {100, "100 %"}};
  for (const auto& [load, expected] : cases)
    EXPECT_EQ(FormatMemoryLoad(load), expected);
}

} // namespace
