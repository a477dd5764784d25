// The menu file as a run leaves it: which file is read, when it is saved, and
// what the save keeps.
#include "e2e_fixture.h"

namespace {

using cases::operator<<;

namespace fs = std::filesystem;

// Files the save must leave byte for byte as they were.
struct TUntouchedCase {
  const char* name;
  bool exists;
  bool readOnly;
  const wchar_t* noEdit;
  const wchar_t* argument; // names the menu file when not empty
};
class Untouched : public TE2ETest, public testing::WithParamInterface<TUntouchedCase> {};

TEST_P(Untouched, IsNeverWritten) {
  const auto& c = GetParam();
  const fs::path menu = Path(L"Vornel.dat");
  std::string before;
  if (c.exists) {
    // Keys the save would rewrite (Left=-1 becomes 24), so a save would show.
    WriteMenu({L"[Form]", L"Title=読み取り専用", c.noEdit, L"[B1]", L"Left=-1"});
    before = ReadBytes(menu);
    if (c.readOnly) SetReadOnly(menu, true);
  }
  {
    TSession session(folder_, c.argument);
    const bool read = c.exists && !*c.argument;
    EXPECT_EQ(WindowText(session.Window()), read ? L"読み取り専用" : L"Tavrelix");
    session.Click(24);
    session.WaitClosed();
  }
  if (!c.exists) {
    EXPECT_FALSE(fs::exists(menu)) << "a missing menu file was created";
    return;
  }
  EXPECT_EQ(ReadBytes(menu), before);
  EXPECT_EQ(IsReadOnly(menu), c.readOnly);
}

const TUntouchedCase kUntouchedCases[] = {
    {"Missing", false, false, L"", L""},
    {"ReadOnly", true, true, L"NoEdit=0", L""},
    {"NoEdit", true, false, L"NoEdit=1", L""},
    {"NoEditDollar", true, false, L"NoEdit=$1", L""},
    // Still put behind the program folder, so it names no file: the menu
    // shows the defaults and Vornel.dat beside it is neither read nor saved.
    {"DriveLetterArgument", true, false, L"", L"C:\\menu.dat"},
};

INSTANTIATE_TEST_SUITE_P(E2E, Untouched, testing::ValuesIn(kUntouchedCases),
                         [](const auto& info) { return std::string(info.param.name); });

using E2EMenuFile = TE2ETest;

TEST_F(E2EMenuFile, SaveKeepsLinesItDoesNotWrite) {
  WriteMenu({L"; ディスクのメニュー", L"[Form]", L"Title=テスト", L"NoEdit=0", L"Extra=残す",
             L"[B1]", L"Caption=開始", L"Left=-1", L"[Other]", L"Key=value"});
  {
    TSession session(folder_, L"");
    session.Click(24);
    session.WaitClosed();
  }
  const auto lines = ReadLines(Path(L"Vornel.dat"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), Cp932(L"; ディスクのメニュー"));
  EXPECT_TRUE(InSection(lines, "[Form]", Cp932(L"Title=テスト")));
  EXPECT_TRUE(InSection(lines, "[Form]", "NoEdit=0"));
  EXPECT_TRUE(InSection(lines, "[Form]", Cp932(L"Extra=残す")));
  EXPECT_TRUE(InSection(lines, "[Form]", "Width=449"));
  EXPECT_TRUE(InSection(lines, "[B1]", Cp932(L"Caption=開始")));
  EXPECT_TRUE(InSection(lines, "[B1]", "Left=24"));
  EXPECT_TRUE(InSection(lines, "[B24]", "Caption=24"));
  EXPECT_TRUE(InSection(lines, "[Other]", "Key=value"));
}

// The first argument names the menu file, relative to the program folder
// whatever the current directory.
struct TArgumentCase {
  const char* name;
  const wchar_t* argument;
};
class Argument : public TE2ETest, public testing::WithParamInterface<TArgumentCase> {};

TEST_P(Argument, NamesTheMenuFileBesideTheProgram) {
  const fs::path menu = Path(GetParam().argument);
  fs::create_directories(menu.parent_path());
  WriteMenu({L"[Form]", L"Title=二番目のメニュー"}, GetParam().argument);
  {
    TSession session(folder_, GetParam().argument);
    EXPECT_EQ(WindowText(session.Window()), L"二番目のメニュー");
    session.Click(24);
    session.WaitClosed();
  }
  const auto lines = ReadLines(menu);
  EXPECT_TRUE(InSection(lines, "[Form]", Cp932(L"Title=二番目のメニュー")));
  EXPECT_TRUE(InSection(lines, "[B24]", "Left=296"));
  EXPECT_FALSE(fs::exists(Path(L"Vornel.dat"))) << "the default menu file was created";
}

const TArgumentCase kArgumentCases[] = {{"SameFolder", L"menu2.dat"},
                                        {"Subfolder", L"sub\\menu3.dat"}};

INSTANTIATE_TEST_SUITE_P(E2E, Argument, testing::ValuesIn(kArgumentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// While another program holds the menu file open without sharing, the save
// fails: the error box names the file, the window stays, and the next close
// saves once the file is free.
TEST_F(E2EMenuFile, FailedSaveKeepsTheWindowAndRetries) {
  const fs::path menu = Path(L"Vornel.dat");
  WriteMenu({L"[Form]", L"Title=ロック中のメニュー"});
  const std::string before = ReadBytes(menu);
  TSession session(folder_, L"");
  THandle lock(CreateFileW(menu.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(lock) << "cannot lock the menu file";
  session.Click(24);
  const HWND box = session.WaitMessageBox();
  EXPECT_EQ(WindowText(box), L"ロック中のメニュー") << "the error box is not headed by the title";
  EXPECT_EQ(WindowText(GetDlgItem(box, 0xFFFF)), menu.wstring() + L" に書き込めません.");
  EXPECT_TRUE(session.Running());
  lock = THandle();
  EXPECT_EQ(ReadBytes(menu), before) << "the failed save changed the file";

  PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !session.MessageBox(); }, kPatience));
  EXPECT_TRUE(IsWindow(session.Window())) << "the window closed although the save failed";
  session.Click(24);
  session.WaitClosed();
  EXPECT_EQ(ReadLines(menu), DefaultMenuFile(Cp932(L"ロック中のメニュー")));
}

// A picture or icon that cannot be loaded is dropped from the menu file at the
// next save; one that loads keeps its path.
struct TPictureCase {
  const char* name;
  const wchar_t* image;
  const wchar_t* icon;
  bool files; // whether .\pic.bmp and .\pic.ico are real pictures
  const char* savedImage;
  const char* savedIcon;
};

class Pictures : public TE2ETest, public testing::WithParamInterface<TPictureCase> {};

TEST_P(Pictures, BrokenReferencesAreDroppedOnSave) {
  const auto& c = GetParam();
  if (c.files) {
    WriteBytes(Path(L"pic.bmp"), BitmapBytes(8, 8, RGB(255, 0, 0)));
    WriteBytes(Path(L"pic.ico"), IconBytes(16, 24, RGB(0, 0, 255)));
  } else {
    WriteBytes(Path(L"pic.bmp"), "not a picture\r\n");
    WriteBytes(Path(L"pic.ico"), "not an icon\r\n");
  }
  WriteMenu({L"[Form]", std::wstring(L"Image=") + c.image, std::wstring(L"Icon=") + c.icon});
  {
    TSession session(folder_, L"");
    EXPECT_TRUE(session.MessageBox() == std::nullopt) << "a picture that failed showed a message";
    session.Click(24);
    session.WaitClosed();
  }
  const auto lines = ReadLines(Path(L"Vornel.dat"));
  EXPECT_TRUE(InSection(lines, "[Form]", c.savedImage));
  EXPECT_TRUE(InSection(lines, "[Form]", c.savedIcon));
}

const TPictureCase kPictureCases[] = {
    {"Loaded", L".\\pic.bmp", L".\\pic.ico", true, "Image=.\\pic.bmp", "Icon=.\\pic.ico"},
    {"Missing", L".\\none.bmp", L".\\none.ico", true, "Image=", "Icon="},
    {"NotPictures", L".\\pic.bmp", L".\\pic.ico", false, "Image=", "Icon="},
};

INSTANTIATE_TEST_SUITE_P(E2E, Pictures, testing::ValuesIn(kPictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
