/*
 * Checks when the menu file may be saved: it must exist, must not be read-only, and editing must
 * be switched on. The rule is tested first on bare attribute bits, then through an attribute
 * reader passed in by the test, and finally on real files with the default reader.
 */
#include "core/menudata.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files.h"

namespace {

TEST(SaveCondition, FromTheAttributeBits) {
  struct TCase {
    std::uint32_t Attributes;
    bool EditingEnabled;
    bool Holds;
  };
  // Only the read-only bit 0x01 and the value for a missing file forbid saving; the archive and
  // hidden bits do not matter, so 0x22 passes and 0x21 does not.
  const TCase cases[] = {
      {0x00, true, true},        {0x20, true, true},  // archive
      {0x22, true, true},                             // hidden archive
      {0x01, true, false},       {0x21, true, false}, // read-only
      {0xFFFFFFFF, true, false},                      // missing
      {0x00, false, false},      {0x01, false, false},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(SaveConditionHolds(c.Attributes, c.EditingEnabled), c.Holds) << c.Attributes;
  }
}

TEST(SaveCondition, AsksTheAttributeReaderForTheMenuFile) {
  TMenuModel model;
  TPath asked;
  // Records the path it is asked about, so the test can tell that the right file was queried
  // without needing one on disk.
  const auto reader = [&asked](const TPath& file) {
    asked = file;
    return std::uint32_t{0x20};
  };
  EXPECT_TRUE(SaveConditionHolds(model, std::filesystem::path("menu.dat"), reader));
  EXPECT_EQ(asked, std::filesystem::path("menu.dat"));
  model.EditingEnabled = false;
  EXPECT_FALSE(SaveConditionHolds(model, std::filesystem::path("menu.dat"), reader));
}

class SaveConditionOnDisk : public testing::Test {
protected:
  TTempDir dir_;
  // Built from dir_, so it must stay declared after it: members are initialized in the order of
  // declaration.
  std::filesystem::path file_ = dir_.Path() / "menu.dat";
  TMenuModel model_;
};

TEST_F(SaveConditionOnDisk, MissingFileIsNeverCreated) {
  EXPECT_FALSE(SaveConditionHolds(model_, file_));
  EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(SaveConditionOnDisk, ReadOnlyFileIsNotSaved) {
  WriteBytes(file_, "[Form]\r\n");
  // Shows that the file could be saved before its write permission goes, so the later refusal can
  // come only from that change.
  EXPECT_TRUE(SaveConditionHolds(model_, file_));
  std::filesystem::permissions(file_,
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  EXPECT_FALSE(SaveConditionHolds(model_, file_));
}

TEST_F(SaveConditionOnDisk, EditingSwitchedOffIsNotSaved) {
  WriteBytes(file_, "[Form]\r\nNoEdit=1\r\n");
  ReadIniFile(model_, TIniFile(file_), "Tavrelix");
  EXPECT_FALSE(SaveConditionHolds(model_, file_));
}

} // namespace
