// The file-open dialog, answered from inside its modal loop.
#include "toolkit_helpers.h"

#include <gtest/gtest.h>

namespace {

// Drives the file-open dialog without a user. Each test arms a TModalScript before Execute, which
// does not return until the dialog closes; the script's callback runs inside that modal loop,
// finds the box by its window class and posts the command that ends it. A callback that returns
// false is called again, so it may start before the box exists. The outcome is checked once
// Execute has returned.
constexpr int kFileTypes = 0x470; // the file type list of the dialog
constexpr int kFileName = 0x47C;  // the file name field

class OpenDialogTest : public testing::Test {
protected:
  TTempDir folder;
  void TearDown() override { PumpMessages(); }
};

TOpenDialog PictureDialog(const std::filesystem::path& folder) {
  TOpenDialog dialog;
  dialog.Title = "背景画像";
  dialog.Filter = {{"Bitmap (*.bmp)", "*.bmp"}, {"All (*.*)", "*.*"}};
  dialog.InitialDir = folder;
  return dialog;
}

TEST_F(OpenDialogTest, TheChosenFileComesBackWithItsFullPath) {
  WriteBitmapFile(folder.Path() / L"logo.bmp", 4, 4, RGB(0, 0, 0));
  TOpenDialog dialog = PictureDialog(folder.Path());
  std::wstring title;
  std::vector<std::wstring> types;
  TModalScript answer([&] {
    const HWND box = FindThreadWindow(L"#32770");
    if (!box) return false;
    title = WindowText(box);
    const HWND list = GetDlgItem(box, kFileTypes);
    const int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      wchar_t text[128] = {};
      SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      types.push_back(text);
    }
    SetDlgItemTextW(box, kFileName, L"logo.bmp");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return true;
  });
  ASSERT_TRUE(dialog.Execute(nullptr));
  EXPECT_EQ(title, L"\u80CC\u666F\u753B\u50CF");
  EXPECT_EQ(types, (std::vector<std::wstring>{L"Bitmap (*.bmp)", L"All (*.*)"}));
  EXPECT_EQ(TextToPath(dialog.FileName), folder.Path() / L"logo.bmp");
}

TEST_F(OpenDialogTest, CancelKeepsEveryFieldAndTheCurrentFolder) {
  TOpenDialog dialog = PictureDialog(folder.Path());
  dialog.FileName = "before.bmp";
  wchar_t before[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, before);
  TModalScript cancel([] {
    const HWND box = FindThreadWindow(L"#32770");
    if (!box) return false;
    PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    return true;
  });
  EXPECT_FALSE(dialog.Execute(nullptr));
  EXPECT_EQ(dialog.FileName, "before.bmp");
  EXPECT_EQ(dialog.FilterIndex, 1);
  wchar_t after[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, after);
  EXPECT_STREQ(after, before);
}

TEST_F(OpenDialogTest, ChoosingAFileLeavesTheCurrentFolderAlone) {
  WriteBitmapFile(folder.Path() / L"logo.bmp", 4, 4, RGB(0, 0, 0));
  TOpenDialog dialog = PictureDialog(folder.Path());
  wchar_t before[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, before);
  TModalScript answer([] {
    const HWND box = FindThreadWindow(L"#32770");
    if (!box) return false;
    SetDlgItemTextW(box, kFileName, L"logo.bmp");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return true;
  });
  ASSERT_TRUE(dialog.Execute(nullptr));
  wchar_t after[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, after);
  EXPECT_STREQ(after, before);
}

TEST_F(OpenDialogTest, TheDialogBelongsToTheWindowGiven) {
  TOpenDialog dialog = PictureDialog(folder.Path());
  EXPECT_TRUE(OwnedByTheWindowGiven([&](HWND owner) { return dialog.Execute(owner); }));
}

} // namespace
