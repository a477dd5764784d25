// A save that cannot be completed (a full disk, a folder that takes no new
// file, a file another program holds) fails with the menu file's full path,
// leaves the file as it was and no temporary file behind, and the next save
// succeeds once the cause is gone.
#include "core/menudata.h"
#include "core/menufile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "leftovers.h"
#include "files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

const std::string kCannotWrite = " に書き込めません";

// A small file whose save grows it well beyond its size.
const std::string kBefore = "; kept\r\n[Form]\r\nTitle=old\r\nNoEdit=0\r\n";

TMenuModel Edited() {
  TMenuModel model;
  ReadIniFile(model, TIniText(kBefore), "Tavrelix");
  model.Title = "new";
  return model;
}

std::string Expected() {
  TIniText text(kBefore);
  WriteIniFile(Edited(), text);
  return text.Bytes();
}

// The save's error, or "" when it succeeded.
std::string SaveError(const fs::path& file) {
  try {
    WriteIniFile(Edited(), TIniFile(file));
    return "";
  } catch (const TMenuWriteError& error) {
    return error.what();
  }
}

#ifndef _WIN32

// A cause of failure switched on and off inside the process that saves.
struct TCause {
  const char* name;
  std::string fileName;
  bool folderTakesNoFile;
};
void PrintTo(const TCause& c, std::ostream* os) {
  *os << c.name;
}

// Files may grow no further than this: a disk that is full.
constexpr rlim_t kRoomLeft = 512;

void SetFileLimit(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

// The immutable flag: the folder's files may change, but none may be added.
bool ChangeFolderTakesNoFile(const fs::path& folder, bool on) {
  const std::string command =
      std::string("chattr ") + (on ? "+i" : "-i") + " '" + folder.string() + "' 2>/dev/null";
  return std::system(command.c_str()) == 0;
}

void SetFolderTakesNoFile(const fs::path& folder, bool on) {
  if (!ChangeFolderTakesNoFile(folder, on)) {
    std::fprintf(stderr, "cannot change the folder\n");
    std::_Exit(3);
  }
}

// Runs in the death test's child: the file-size limit stays there.
[[noreturn]] void SaveOnAFullDisk(const fs::path& file, bool folderTakesNoFile) {
  std::signal(SIGXFSZ, SIG_IGN);
  auto fail = [](const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::_Exit(1);
  };
  if (folderTakesNoFile) SetFolderTakesNoFile(file.parent_path(), true);
  SetFileLimit(kRoomLeft);
  const std::string error = SaveError(file);
  SetFileLimit(RLIM_INFINITY);
  if (folderTakesNoFile) SetFolderTakesNoFile(file.parent_path(), false);
  if (error != file.string() + kCannotWrite) fail("error: \"" + error + "\"");
  if (ReadBytes(file) != kBefore) fail("the file changed: " + ReadBytes(file));
  if (!OtherFiles(file.parent_path(), file).empty()) fail("a file was left beside it");
  // The disk has room again: the next close saves.
  if (!SaveError(file).empty()) fail("the next save failed");
  if (ReadBytes(file) != Expected()) fail("the next save wrote something else");
  std::fprintf(stderr, "saved once there was room\n");
  std::_Exit(0);
}

const TCause kCauses[] = {
    {"DiskFull", "menu.dat", false},
    {"DiskFullLongFileName", std::string(246, 'm') + ".dat", false},
    {"DiskFullFolderTakesNoFile", "menu.dat", true},
};

class SaveFault : public testing::TestWithParam<TCause> {};

TEST_P(SaveFault, FailsThenSaves) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const TTempDir dir;
  const fs::path file = dir.Path() / GetParam().fileName;
  WriteBytes(file, kBefore);
  ASSERT_GT(Expected().size(), kRoomLeft);
  if (GetParam().folderTakesNoFile) {
    if (!ChangeFolderTakesNoFile(dir.Path(), true))
      GTEST_SKIP() << "this file system cannot keep new files out of a folder";
    ChangeFolderTakesNoFile(dir.Path(), false);
  }
  EXPECT_EXIT(SaveOnAFullDisk(file, GetParam().folderTakesNoFile), testing::ExitedWithCode(0),
              "saved once there was room");
  if (GetParam().folderTakesNoFile) ChangeFolderTakesNoFile(dir.Path(), false);
}

#else

// Another program holds the menu file open, sharing only what `share` says.
struct TCause {
  const char* name;
  DWORD share;
};
void PrintTo(const TCause& c, std::ostream* os) {
  *os << c.name;
}

const TCause kCauses[] = {
    {"HeldWithoutSharing", 0},
    {"HeldWithoutDeleteSharing", FILE_SHARE_READ | FILE_SHARE_WRITE},
};

class SaveFault : public testing::TestWithParam<TCause> {};

TEST_P(SaveFault, FailsThenSaves) {
  const TTempDir dir;
  const fs::path file = dir.Path() / "menu.dat";
  WriteBytes(file, kBefore);
  HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, GetParam().share, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_EQ(SaveError(file), PathToText(file) + kCannotWrite);
  CloseHandle(held);
  EXPECT_EQ(ReadBytes(file), kBefore);
  for (const auto& other : OtherFiles(dir.Path(), file))
    ADD_FAILURE() << "left beside the menu file: " << other;
  // The other program let go: the next close saves.
  EXPECT_EQ(SaveError(file), "");
  EXPECT_EQ(ReadBytes(file), Expected());
}

#endif

INSTANTIATE_TEST_SUITE_P(MenuFile, SaveFault, testing::ValuesIn(kCauses),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
