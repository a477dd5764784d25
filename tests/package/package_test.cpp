// The release archive as an author gets it: unpacked into a fresh folder,
// its Vornel.exe starts, keeps an edit made in the button settings dialog (in
// the starter menu's UTF-8, so text of any language) and opens the packaged
// guide from the pop-up.
#include "association.h"
#include "e2e_programs.h"
#include "package_paths.h"
#include "session.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// Pop-up items counted without separators.
constexpr int kButtonItem = 3;
constexpr int kReadMeItem = 4;
// The button settings dialog numbers its controls in the order of its control
// table, from 0x4000: the caption field Edit1 is the 14th, OK the 30th.
constexpr int kCaptionEdit = 0x4000 + 13;
constexpr int kOkButton = 0x4000 + 29;

struct TSearch {
  int id;
  HWND found;
};

BOOL CALLBACK FindId(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<TSearch*>(lParam);
  if (GetDlgCtrlID(window) != search.id) return TRUE;
  search.found = window;
  return FALSE;
}

// A control anywhere inside a dialog (group boxes hold some of them).
HWND Control(HWND dialog, int id) {
  TSearch search{id, nullptr};
  EnumChildWindows(dialog, FindId, reinterpret_cast<LPARAM>(&search));
  Check(search.found != nullptr, "the dialog has no control " + std::to_string(id));
  return search.found;
}

// The text of an edit control: GetWindowText does not reach the text of
// another program's edit control, the message does.
std::wstring EditText(HWND edit) {
  wchar_t text[256] = {};
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(edit, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, kPatience,
                      &ignored);
  return text;
}

class Package : public testing::Test {
protected:
  void SetUp() override {
    // The copy makes the folder itself.
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    folder_ = RunRoot() / info->name();
    RemoveTree(folder_);
    fs::create_directories(folder_.parent_path());
    fs::copy(FromBuildPath(kUnpacked), folder_, fs::copy_options::recursive);
  }
  std::vector<std::string> Lines() const { return ReadLines(folder_ / L"Vornel.dat"); }

  fs::path folder_;
};

TEST_F(Package, HoldsTheProgramsBesideAWritableStarterMenu) {
  for (const wchar_t* file : {L"Vornel.exe", L"GLYFORGE.EXE", L"vornel.html", L"vornel.en.html"})
    EXPECT_TRUE(fs::is_regular_file(folder_ / file)) << Utf8(file);
  EXPECT_FALSE(IsReadOnly(folder_ / L"Vornel.dat"));
  TSession session(folder_, L"");
  EXPECT_EQ(WindowText(session.Window()), L"新しいメニュー");
  EXPECT_EQ(WindowText(session.Button(1)), L"お読み下さい");
  EXPECT_EQ(WindowText(session.Button(24)), L"終了(&X)");
  session.Click(24);
  session.WaitClosed();
}

TEST_F(Package, ButtonSettingsEditIsSavedOnClose) {
  // Text that Shift-JIS cannot hold: the starter menu is UTF-8, so the dialog
  // takes it and the save keeps the file's encoding.
  const std::wstring typed = L"製品の説明 (Café)";
  const std::string caption = Utf8(typed);
  {
    TSession session(folder_, L"");
    session.RightClick(session.Window());
    session.ChoosePopupItem(kButtonItem);
    std::vector<HWND> dialogs;
    ASSERT_TRUE(
        WaitUntil([&] { return !(dialogs = session.Windows(L"TForm3")).empty(); }, kPatience))
        << "the button settings dialog did not open";
    const HWND dialog = dialogs.front();
    const HWND edit = Control(dialog, kCaptionEdit);
    EXPECT_TRUE(WaitUntil([&] { return EditText(edit) == L"お読み下さい"; }, kPatience))
        << "the dialog does not show entry 1: " << Utf8(EditText(edit));
    // Typed text arrives as a change of the field, as a user's typing does.
    SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()), SMTO_NORMAL,
                        kPatience, nullptr);
    PostMessageW(Control(dialog, kOkButton), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return session.Windows(L"TForm3").empty(); }, kPatience))
        << "the dialog stayed open: was the caption refused?";
    EXPECT_TRUE(WaitUntil([&] { return WindowText(session.Button(1)) == typed; }, kPatience))
        << "the dialog did not take the caption: " << Utf8(WindowText(session.Button(1)));
    const auto before = Lines();
    EXPECT_EQ(std::count(before.begin(), before.end(), "Caption=" + caption), 0)
        << "saved before the close";
    session.Click(24);
    session.WaitClosed();
  }
  EXPECT_EQ(ReadBytes(folder_ / L"Vornel.dat").substr(0, 4), "\xEF\xBB\xBF[")
      << "the save did not keep the byte-order mark";
  const auto lines = Lines();
  const auto b1 = std::find(lines.begin(), lines.end(), "[B1]");
  const auto b2 = std::find(lines.begin(), lines.end(), "[B2]");
  ASSERT_TRUE(b1 < b2);
  EXPECT_NE(std::find(b1, b2, "Caption=" + caption), b2) << "the new caption was not saved";
}

TEST_F(Package, ReadMeOpensThePackagedGuide) {
  const fs::path recorder = FreshRunFolder(L"recorder");
  fs::copy_file(FromBuildPath(kRecorderExe), recorder / L"recorder.exe");
  const TAssociation association(L".html", recorder / L"recorder.exe");
  TSession session(folder_, L"");
  session.RightClick(session.Window());
  session.ChoosePopupItem(kReadMeItem);
  const auto records = WaitRecords(recorder);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].show, SW_SHOWMAXIMIZED);
  std::wstring document = records[0].Arguments();
  if (document.size() >= 2 && document.front() == L'"')
    document = document.substr(1, document.size() - 2);
  EXPECT_TRUE(SamePath(document, (folder_ / L"vornel.html").wstring())) << Utf8(document);
  EXPECT_EQ(ReadBytes(document), ReadBytes(FromBuildPath(kUnpacked) / L"vornel.html"));
  session.Click(24);
  session.WaitClosed();
}

} // namespace
