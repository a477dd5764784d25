// Closing the launcher: the save when the menu file allows it, the error box
// and the open window when the save fails, and a start-up that cannot change
// to the program folder.
#include "launcher_fixture.h"

#include "core/inifile.h"
#include "core/ioerror.h"
#include "toolkit/text.h"

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Drives a launcher window against a menu file on disk, closes it by method call, window message,
// Exit button or menu item, and then looks at the file again. Where nothing may be written the raw
// bytes are compared; where a save must have happened, values are parsed back through TIniFile.
// Changes to the menu go through a copy of Model() that is handed back to ApplyModel, so they
// exist only in memory until the close. An error box is modal, so a TBoxAnswer has to be in place
// before the step that may raise one.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Replaces the whole attribute set rather than one bit, so switching read-only off also clears
// attributes such as hidden or archive.
void SetReadOnly(const fs::path& file, bool readOnly) {
  SetFileAttributesW(file.c_str(), readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
}

// With exists false no file is written, so readOnly and noEdit have no effect in that case.
struct TSaveCase {
  const char* name;
  bool exists;
  bool readOnly;
  const char* noEdit; // the [Form] line, or empty
  bool saves;
};

class SaveAtClose : public LauncherTest, public testing::WithParamInterface<TSaveCase> {};

TEST_P(SaveAtClose, WritesOnlyAnExistingWritableFileWithEditingOn) {
  const TSaveCase& c = GetParam();
  if (c.exists) {
    WriteMenu(
        {"[Form]", "; the author's note", c.noEdit, "Title=保存の試験", "[B1]", "Caption=一番"});
    SetReadOnly(MenuFile(), c.readOnly);
  }
  // Taken before the launcher opens, so a write at start-up would show up as a difference just as
  // one at close would.
  const std::string before = c.exists ? Bytes(MenuFile()) : "";
  Open();
  TMenuModel menu = Launcher().Model();
  // The index is the button's number: Commands[3] is saved as section [B3], which the menu written
  // above does not have.
  menu.Commands[3].Caption = "変更";
  Launcher().ApplyModel(menu);
  Launcher().Close();
  EXPECT_FALSE(IsWindowVisible(Window()));
  EXPECT_EQ(Launcher().MenuFile(), nullptr) << "the menu file object is freed at close";

  if (!c.exists) {
    EXPECT_FALSE(fs::exists(MenuFile())) << "a missing menu file was created";
    return;
  }
  // Lifted only after the close, so that the save meets the flag, and before the early return, so
  // that no read-only file is left behind.
  SetReadOnly(MenuFile(), false);
  const std::string after = Bytes(MenuFile());
  if (!c.saves) {
    EXPECT_EQ(after, before);
    return;
  }
  const TIniText saved = TIniFile(MenuFile()).Load();
  EXPECT_EQ(saved.ReadString("Form", "Title", ""), "保存の試験");
  // Neither Width nor [B24] stood in the file. Finding them shows that the save writes out the
  // launcher's own values too, not just the changed caption.
  EXPECT_EQ(saved.ReadString("Form", "Width", ""), "449");
  EXPECT_EQ(saved.ReadString("B1", "Caption", ""), "一番");
  EXPECT_EQ(saved.ReadString("B3", "Caption", ""), "変更");
  EXPECT_EQ(saved.ReadString("B24", "Left", ""), "296");
  // The save has to work on the existing text: a file built afresh from the model would lose the
  // comment line.
  EXPECT_NE(after.find("; the author's note"), std::string::npos);
}

// Editing is off for the number 1 however it is written, so 0x1 blocks the save, while 2 counts as
// editing on and the file is saved.
const TSaveCase kSaveCases[] = {
    {"Writable", true, false, "", true},
    {"ReadOnly", true, true, "", false},
    {"Missing", false, false, "", false},
    {"NoEditOne", true, false, "NoEdit=1", false},
    {"NoEditHexOne", true, false, "NoEdit=0x1", false},
    {"NoEditTwoKeepsEditing", true, false, "NoEdit=2", true},
};

INSTANTIATE_TEST_SUITE_P(Launcher, SaveAtClose, testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

using Closing = LauncherTest;

// Holds the file open without sharing, so reading it for the save fails.
class TFileLock {
public:
  // The file must already exist (OPEN_EXISTING). Share mode 0 makes other opens fail while the
  // handle lives, and makes this one fail if somebody else still has the file open.
  explicit TFileLock(const fs::path& file)
      : handle_(CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  // A copy would own the same handle and close it a second time.
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;
  ~TFileLock() { Release(); }
  bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }
  // May be called repeatedly: the handle is reset after closing, so the destructor does nothing
  // after an explicit release.
  void Release() {
    if (Held()) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }

private:
  HANDLE handle_;
};

TEST_F(Closing, FailedSaveShowsTheErrorAndKeepsTheWindowOpenUntilItSucceeds) {
  WriteMenu({"[Form]", "Title=書けない メニュー"});
  OpenShown();
  // Locked only after the launcher has opened, because loading the menu has to read the same file.
  TFileLock lock(MenuFile());
  ASSERT_TRUE(lock.Held());

  TBoxSeen box;
  {
    const TBoxAnswer answer(box, IDOK);
    SendMessageW(Window(), WM_CLOSE, 0, 0); // the close box
  }
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.text, Widen(PathToText(MenuFile()) + " に書き込めません."));
  EXPECT_EQ(box.caption, Widen("書けない メニュー")) << "the application title heads it";
  EXPECT_EQ(box.buttons, std::vector<int>{IDOK});
  EXPECT_TRUE(IsWindowVisible(Window())) << "the window closed although the save failed";
  // A successful close frees this object; after a failed one it must survive for the next attempt.
  EXPECT_NE(Launcher().MenuFile(), nullptr);

  // The next attempt tries again; the Exit button closes the same way.
  TBoxSeen again;
  {
    const TBoxAnswer answer(again, IDOK);
    SendMessageW(ButtonWindow(24), BM_CLICK, 0, 0);
  }
  EXPECT_TRUE(again.shown);
  EXPECT_TRUE(IsWindowVisible(Window()));

  lock.Release();
  TBoxSeen none;
  {
    const TBoxAnswer answer(none, IDOK);
    SendMessageW(Window(), WM_CLOSE, 0, 0);
    PumpMessages();
  }
  EXPECT_FALSE(none.shown);
  EXPECT_FALSE(IsWindowVisible(Window()));
  // The menu had no [B1] section, so this value can only come from the save that finally went
  // through.
  EXPECT_EQ(TIniFile(MenuFile()).Load().ReadString("B1", "Top", ""), "24");
}

// A value that the file's encoding cannot hold reaches the save only past
// the editors; the error box then says which, in the launcher's words, and
// the window stays open.
TEST_F(Closing, RefusedValueShowsWhichAndKeepsTheWindowOpen) {
  WriteMenu({"[Form]", "Title=書けない 文字"});
  OpenShown();
  TMenuModel menu = Launcher().Model();
  menu.Commands[2].Hint = "OK ✓";
  Launcher().ApplyModel(menu);

  TBoxSeen box;
  {
    const TBoxAnswer answer(box, IDOK);
    SendMessageW(Window(), WM_CLOSE, 0, 0);
  }
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(
      box.text,
      Widen("[B2] Hint の文字「✓」(U+2713) は Shift-JIS のメニュー ファイルに書き込めません."));
  EXPECT_EQ(box.caption, Widen("書けない 文字"));
  EXPECT_TRUE(IsWindowVisible(Window())) << "the window closed although the save failed";
}

// The file is read-only during start-up and writable at the close. A launcher that remembered the
// attribute from the start would skip the save, and the Left of B2 would be missing.
TEST_F(Closing, SaveConditionIsTestedAtCloseNotAtStart) {
  WriteMenu({"[Form]", "Title=後から書ける"});
  SetReadOnly(MenuFile(), true);
  Open();
  SetReadOnly(MenuFile(), false);
  Launcher().Close();
  EXPECT_EQ(TIniFile(MenuFile()).Load().ReadString("B2", "Left", ""), "24");
}

TEST_F(Closing, AnotherCloseAfterTheSaveWritesNothingMore) {
  WriteMenu({"[Form]", "Title=一度だけ"});
  Open();
  Launcher().Close();
  const std::string saved = Bytes(MenuFile());
  // Proves that the first close did save; otherwise the comparison at the end would also pass for
  // a launcher that never writes.
  ASSERT_NE(saved.find("[B24]"), std::string::npos);
  TMenuModel menu = Launcher().Model();
  // Makes the model differ from the file, so a second save could not go unnoticed by producing the
  // same bytes.
  menu.Commands[1].Caption = "後の変更";
  Launcher().ApplyModel(menu);
  SendMessageW(Window(), WM_CLOSE, 0, 0); // a close request still on its way
  Launcher().Close();
  EXPECT_EQ(Bytes(MenuFile()), saved);
}

TEST_F(Closing, FirstArgumentNamesTheMenuFileInTheProgramFolder) {
  fs::create_directory(Folder() / L"sub");
  WriteBytes(Folder() / L"sub" / L"menu2.dat", "[Form]\r\nTitle=二番目\r\n");
  // Built directly instead of through Open() to pass the argument, a relative path that must
  // resolve against the folder of the program path beside it.
  launcher_ = std::make_unique<TForm1>(TLauncherStart{Folder() / L"Vornel.exe", L"sub\\menu2.dat"});
  EXPECT_EQ(ShownText(Window()), "二番目");
  EXPECT_EQ(Launcher().MenuFile()->FileName(), Folder() / L"sub" / L"menu2.dat");
  Launcher().Close();
  EXPECT_EQ(TIniFile(Folder() / L"sub" / L"menu2.dat").Load().ReadString("B1", "Left", ""), "24");
  EXPECT_FALSE(fs::exists(MenuFile())) << "the program's own menu file was created";
}

TEST_F(Closing, ExitMenuItemCloses) {
  WriteMenu({"[Form]"});
  OpenShown();
  Launcher().Exit1.Click();
  EXPECT_FALSE(IsWindowVisible(Window()));
  EXPECT_EQ(TIniFile(MenuFile()).Load().ReadString("Form", "Height", ""), "297");
}

TEST_F(Closing, StartInAFolderThatCannotBeEnteredShowsTheErrorAndBuildsNothing) {
  const fs::path missing = Folder() / L"no such folder";
  TBoxSeen box;
  {
    const TBoxAnswer answer(box, IDOK);
    launcher_ = std::make_unique<TForm1>(TLauncherStart{missing / L"Vornel.exe", std::nullopt});
  }
  ASSERT_TRUE(box.shown);
  // Either code is accepted, since the system may report the missing folder as a missing file or
  // as a missing path.
  EXPECT_TRUE(box.text == Widen(IoErrorText(ERROR_FILE_NOT_FOUND) + ".") ||
              box.text == Widen(IoErrorText(ERROR_PATH_NOT_FOUND) + "."))
      << Narrow(box.text);
  EXPECT_EQ(box.caption, L"Tavrelix");
  EXPECT_TRUE(Launcher().StartFailed());
  // The button and the window still have the texts they were created with, because no menu was
  // applied to them.
  EXPECT_EQ(ShownText(ButtonWindow(24)), "終了(&X)") << "the buttons were set up";
  EXPECT_EQ(ShownText(Window()), "Form1");

  int reads = 0;
  // Counts how often the close asks for the file's attributes. The answer 0 has no read-only bit,
  // so it would not itself hold back a save.
  Launcher().Services.ReadAttributes = [&reads](const TPath&) {
    ++reads;
    return std::uint32_t{0};
  };
  Launcher().Close();
  EXPECT_EQ(reads, 0) << "a menu that was never loaded must not be saved";
}

} // namespace
