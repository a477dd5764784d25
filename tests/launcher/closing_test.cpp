// The save at close: when it runs, and that its failure reaches the caller.
#include "core/closing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// One row of the table below: the inputs of SaveIfAllowed and what it must do with them.
struct TCloseCase {
  const char* name;
  bool editing;
  std::uint32_t attributes;
  bool saves;
  // Whether the attribute reader is called at all: with editing off, the refusal has to come
  // before the file is looked at.
  bool readsAttributes;
};

class SaveAtClose : public testing::TestWithParam<TCloseCase> {};

TEST_P(SaveAtClose, RunsOnlyWhenAllowed) {
  const TCloseCase& c = GetParam();
  const std::filesystem::path file = std::filesystem::path("disc") / "Vornel.dat";
  int reads = 0, saves = 0;
  const TAttributeReader reader = [&](const TPath& asked) {
    ++reads;
    EXPECT_EQ(asked, file);
    return c.attributes;
  };
  EXPECT_EQ(SaveIfAllowed(c.editing, file, reader, [&] { ++saves; }), c.saves);
  EXPECT_EQ(saves, c.saves ? 1 : 0);
  EXPECT_EQ(reads, c.readsAttributes ? 1 : 0);
}

// 0x21 joins the archive bit 0x20 and the read-only bit 0x01, and the second is enough to refuse.
// 0xFFFFFFFF is what Windows reports when attributes cannot be read; a missing file must not be
// saved to either.
const TCloseCase kCloseCases[] = {
    {"WritableFile", true, 0x00, true, true},
    {"ArchiveBitOnly", true, 0x20, true, true},
    {"ReadOnlyFile", true, 0x01, false, true},
    {"ReadOnlyArchive", true, 0x21, false, true},
    {"MissingFile", true, 0xFFFFFFFF, false, true},
    {"EditingOffWritable", false, 0x00, false, false},
    {"EditingOffMissing", false, 0xFFFFFFFF, false, false},
};

INSTANTIATE_TEST_SUITE_P(Close, SaveAtClose, testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveAtClose, FailureReachesTheCaller) {
  // Attributes of 0 let the save go ahead, so the call reaches the callback that throws.
  const auto writable = [](const TPath&) { return std::uint32_t{0}; };
  EXPECT_THROW(SaveIfAllowed(true, std::filesystem::path("m.dat"), writable,
                             [] { throw std::runtime_error("cannot write"); }),
               std::runtime_error);
}

} // namespace
