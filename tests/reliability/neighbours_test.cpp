// What a save must leave alone: the menu file's attributes, the other files of
// its folder, and the lines another program put in the file since the load.
#include "core/closing.h"
#include "core/menudata.h"
#include "core/menufile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "keptlines.h"
#include "files.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

namespace fs = std::filesystem;

TMenuModel LoadFile(const fs::path& file) {
  TMenuModel model;
  ReadIniFile(model, TIniFile(file), "Tavrelix");
  return model;
}

// Every file under the folder with its bytes and time of last change.
std::map<fs::path, std::pair<std::string, fs::file_time_type>> Snapshot(const fs::path& folder,
                                                                        const fs::path& skip) {
  std::map<fs::path, std::pair<std::string, fs::file_time_type>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path() == skip) continue;
    files[entry.path()] = {entry.is_regular_file() ? ReadBytes(entry.path()) : "",
                           fs::last_write_time(entry.path())};
  }
  return files;
}

TEST(Neighbours, OtherFilesOfTheFolderAreUntouched) {
  const TTempDir dir;
  const fs::path menu = dir.Path() / "Vornel.dat";
  WriteBytes(menu, "[Form]\r\nTitle=menu\r\n");
  // Files a disc folder may hold beside the menu, one named like a temporary
  // file of an earlier save.
  WriteBytes(dir.Path() / "menu2.dat", "[Form]\r\nTitle=other menu\r\n");
  WriteBytes(dir.Path() / "Vornel.dat.bak", "[Form]\r\nTitle=backup\r\n");
  WriteBytes(dir.Path() / "~vornel.0.tmp", "not ours to remove");
  fs::create_directory(dir.Path() / "docs");
  WriteBytes(dir.Path() / "docs" / "Vornel.dat", "[Form]\r\nTitle=same name elsewhere\r\n");
  const auto before = Snapshot(dir.Path(), menu);

  TMenuModel model = LoadFile(menu);
  model.Title = "saved";
  WriteIniFile(model, TIniFile(menu));

  EXPECT_EQ(Snapshot(dir.Path(), menu), before);
  EXPECT_EQ(LoadFile(menu).Title, "saved");
}

TEST(Neighbours, LinesAnotherProgramWroteSinceTheLoadStay) {
  const TTempDir dir;
  const fs::path menu = dir.Path() / "Vornel.dat";
  WriteBytes(menu, "[Form]\r\nTitle=loaded\r\nGone=removed later\r\n[B1]\r\nCaption=one\r\n");
  TMenuModel model = LoadFile(menu);
  model.Commands[1].Caption = "edited";

  // Another program rewrites the file while the launcher runs.
  const std::string changed = "; added by hand\r\n[Form]\r\nTitle=changed outside\r\n"
                              "NoEdit=0\r\nAdded=kept\r\n[B1]\r\nCaption=changed outside\r\n"
                              "Note=kept too\r\n[Tool]\r\nSetting=1\r\n";
  WriteBytes(menu, changed);
  WriteIniFile(model, TIniFile(menu));

  const std::string after = ReadBytes(menu);
  EXPECT_EQ(LostLine(changed, after), "");
  EXPECT_EQ(after.find("Gone="), std::string::npos) << "a line of the loaded file came back";
  // The keys the save writes take the launcher's values.
  const TMenuModel saved = LoadFile(menu);
  EXPECT_EQ(saved.Title, "loaded");
  EXPECT_EQ(saved.Commands[1].Caption, "edited");
}

#ifdef _WIN32

struct TAttributeCase {
  const char* name;
  DWORD attributes;
};
void PrintTo(const TAttributeCase& c, std::ostream* os) {
  *os << c.name;
}

const TAttributeCase kAttributeCases[] = {
    {"Hidden", FILE_ATTRIBUTE_HIDDEN},
    {"System", FILE_ATTRIBUTE_SYSTEM},
    {"HiddenSystem", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
    {"HiddenSystemArchive", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE},
    {"Normal", FILE_ATTRIBUTE_NORMAL},
};

class Attributes : public testing::TestWithParam<TAttributeCase> {};

TEST_P(Attributes, SurviveTheSave) {
  const TTempDir dir;
  const fs::path menu = dir.Path() / "Vornel.dat";
  WriteBytes(menu, "[Form]\r\nTitle=menu\r\n");
  ASSERT_TRUE(SetFileAttributesW(menu.c_str(), GetParam().attributes));
  const DWORD before = GetFileAttributesW(menu.c_str());
  // A hidden or system file is saved like any other.
  ASSERT_TRUE(SaveIfAllowed(LoadFile(menu).EditingEnabled, menu, ReadFileAttributes, [] {}));

  TMenuModel model = LoadFile(menu);
  model.Title = "saved";
  WriteIniFile(model, TIniFile(menu));
  constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_READONLY;
  EXPECT_EQ(GetFileAttributesW(menu.c_str()) & kKept, before & kKept);
  EXPECT_EQ(LoadFile(menu).Title, "saved");
}

INSTANTIATE_TEST_SUITE_P(MenuFile, Attributes, testing::ValuesIn(kAttributeCases),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

} // namespace
