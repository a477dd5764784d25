// The save at close: when it runs, and that its failure reaches the caller.
#include "core/closing.h"
#include "core/menufile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "files.h"

namespace {

// One row of the rule: whether editing is on, what the attribute reader answers, whether the save
// must run, and whether the attributes may be asked for at all.
struct TCloseCase {
  const char* name;
  bool editing;
  std::uint32_t attributes;
  bool saves;
  bool readsAttributes;
};

class SaveAtClose : public testing::TestWithParam<TCloseCase> {};

TEST_P(SaveAtClose, RunsOnlyWhenAllowed) {
  const TCloseCase& c = GetParam();
  // Nothing is read from disk here: the reader below answers from the case and checks only that it
  // is asked about this path.
  const std::filesystem::path file = std::filesystem::path("disc") / "Vornel.dat";
  int reads = 0, saves = 0;
  const TAttributeReader reader = [&](const TPath& asked) {
    ++reads;
    EXPECT_EQ(asked, file);
    return c.attributes;
  };
  // The result and the count are checked apart, so a true without a save, or a save run twice, is
  // noticed.
  EXPECT_EQ(SaveIfAllowed(c.editing, file, reader, [&] { ++saves; }), c.saves);
  EXPECT_EQ(saves, c.saves ? 1 : 0);
  EXPECT_EQ(reads, c.readsAttributes ? 1 : 0);
}

// Bit 0x01 is read-only and 0x20 is archive, so 0x21 is refused for its low bit while 0x20 and
// 0x22 save. 0xFFFFFFFF stands for a missing file. With editing off the attributes are not even
// read.
const TCloseCase kCloseCases[] = {
    {"WritableFile", true, 0x00, true, true},
    {"ArchiveBitOnly", true, 0x20, true, true},
    {"ReadOnlyFile", true, 0x01, false, true},
    {"ReadOnlyArchive", true, 0x21, false, true},
    {"HiddenArchive", true, 0x22, true, true},
    {"MissingFile", true, 0xFFFFFFFF, false, true},
    {"EditingOffWritable", false, 0x00, false, false},
    {"EditingOffMissing", false, 0xFFFFFFFF, false, false},
};

// The case's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Close, SaveAtClose, testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The cases above run as suite "Close/SaveAtClose", so this plain test under the name
// "SaveAtClose" does not mix two fixture classes in one suite.
TEST(SaveAtClose, FailureReachesTheCaller) {
  const auto writable = [](const TPath&) { return std::uint32_t{0}; };
  EXPECT_THROW(SaveIfAllowed(true, std::filesystem::path("m.dat"), writable,
                             [] { throw std::runtime_error("cannot write"); }),
               std::runtime_error);
}

// The same rule over the platform's own attribute call, on real files.
class SaveAtCloseOnDisk : public testing::Test {
protected:
  bool Saves(bool editing) {
    return SaveIfAllowed(editing, file_, ReadFileAttributes, [this] { ++saves_; });
  }
  TTempDir dir_;
  // Members are initialized in the order declared, so dir_ has to stay above file_, whose path is
  // built from it.
  std::filesystem::path file_ = dir_.Path() / "menu.dat";
  int saves_ = 0;
};

TEST_F(SaveAtCloseOnDisk, MissingFileIsNeverCreated) {
  EXPECT_FALSE(Saves(true));
  EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(SaveAtCloseOnDisk, ReadOnlyFileIsNotSaved) {
  WriteBytes(file_, "[Form]\r\n");
  // The save on the writable file shows that the later refusal comes from the removed write
  // permission alone. The count then stays at 1.
  EXPECT_TRUE(Saves(true));
  std::filesystem::permissions(file_,
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  EXPECT_FALSE(Saves(true));
  EXPECT_EQ(saves_, 1);
}

TEST_F(SaveAtCloseOnDisk, EditingSwitchedOffIsNotSaved) {
  WriteBytes(file_, "[Form]\r\nNoEdit=1\r\n");
  TMenuModel model;
  // The file itself is writable, so only NoEdit=1, read into the model as editing disabled, can
  // stop the save.
  ReadIniFile(model, TIniFile(file_), "Tavrelix");
  EXPECT_FALSE(Saves(model.EditingEnabled));
  EXPECT_EQ(saves_, 0);
}

} // namespace
