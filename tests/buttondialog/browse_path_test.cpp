// What the browse button stores for a file chosen on another drive than the
// program's, or on a drive whose letter differs only in case.
#include "core/paths.h"

#include <gtest/gtest.h>

namespace {

TEST(BrowsedCommand, OtherDrivesStayFullLetterCaseIgnored) {
  struct TCase {
    const char* chosen;
    const char* stored;
  };
  const TCase cases[] = {
      {"D:\\Disc\\setup.exe", "D:\\Disc\\setup.exe"},
      {"D:\\setup.exe", "D:\\setup.exe"},
      {"\\\\server\\Disc\\setup.exe", "\\\\server\\Disc\\setup.exe"},
      {"c:\\Disc\\setup.exe", ".\\setup.exe"},
      {"C:\\Disc\\tools\\x\\setup.exe", ".\\tools\\x\\setup.exe"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(MakeProgramRelative(c.chosen, "C:\\Disc\\"), c.stored) << c.chosen;
}

} // namespace
