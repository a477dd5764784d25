/*
 * Passes printf-style formats through a variadic helper to FormatLibraryText and compares the text
 * it returns.
 */
#include "runtime/libtext.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace {

std::string Format(const char* format, ...) {
  va_list values;
  va_start(values, format);
  // The text must be built before va_end, while the arguments can still be read.
  std::string text = FormatLibraryText(format, values);
  va_end(values);
  return text;
}

TEST(LibraryTextTest, FormatsTheLibrarysOwnSequences) {
  // %zu reads a std::size_t, so the numbers are passed as that type; a plain 7 would be an int.
  EXPECT_EQ(Format("%s: __pos (which is %zu) > this->size() (which is %zu)", "basic_string::substr",
                   std::size_t{7}, std::size_t{3}),
            "basic_string::substr: __pos (which is 7) > this->size() (which is 3)");
  EXPECT_EQ(Format("%zu and %zu", std::size_t{0}, SIZE_MAX), "0 and " + std::to_string(SIZE_MAX));
  EXPECT_EQ(Format("100%% of %s", "it"), "100% of it");
}

TEST(LibraryTextTest, KeepsWhatItDoesNotFormat) {
  // Without a value read for them: the sequences that follow still get theirs.
  EXPECT_EQ(Format("%d %lu %zu", std::size_t{5}), "%d %lu 5");
  EXPECT_EQ(Format("ends with %"), "ends with %");
  EXPECT_EQ(Format("%z"), "%z");
  // The cast gives the variadic call a real char pointer to read.
  EXPECT_EQ(Format("%s", static_cast<const char*>(nullptr)), "(null)");
}

} // namespace
