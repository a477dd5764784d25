// The demo disc comes up as its menu files describe: a guard against the
// sample rotting as the program changes.
#include "e2e_fixture.h"

#include "demo_paths.h"

#include <algorithm>
#include <map>

namespace {

namespace fs = std::filesystem;

// The demo disc as it lies beside Vornel.exe; entry by entry, since the
// program folder exists already.
void CopyDemoDisc(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(FromBuildPath(kDemoDisc)))
    fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive);
}

using E2EDemo = TE2ETest;

TEST_F(E2EDemo, ShowsItsMenuPictureAndQuestion) {
  CopyDemoDisc(folder_);
  {
    TSession session(folder_, L"");
    EXPECT_EQ(WindowText(session.Window()), L"Vornel デモ ディスク");
    EXPECT_EQ(ClientSize(session.Window()), std::make_pair(480L, 300L));
    std::vector<int> visible;
    for (int n = 1; n <= 24; ++n)
      if (IsWindowVisible(session.Button(n))) visible.push_back(n);
    EXPECT_EQ(visible, (std::vector<int>{1, 2, 3, 4, 5, 6, 24}));
    EXPECT_EQ(WindowText(session.Button(1)), L"はじめに (テキスト)");
    EXPECT_EQ(WindowText(session.Button(24)), L"終了(&X)");
    // The later edition's button waits, greyed out, for its program.
    EXPECT_EQ(WindowText(session.Button(6)), L"次の版の追加ソフト");
    EXPECT_FALSE(IsWindowEnabled(session.Button(6)));

    // Button 4 asks before it opens the folder; No opens nothing.
    session.Click(4);
    const HWND box = session.WaitMessageBox();
    EXPECT_EQ(WindowText(GetDlgItem(box, 0xFFFF)),
              L"ディスクの中身をエクスプローラで表示しますか？");
    PostMessageW(GetDlgItem(box, IDNO), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !session.MessageBox(); }, kPatience));
    session.Click(24);
    session.WaitClosed();
  }
  // Both pictures loaded: a failed one would have been dropped at the save.
  const auto lines = ReadLines(Path(L"Vornel.dat"));
  EXPECT_TRUE(InSection(lines, "[Form]", "Image=.\\pictures\\banner.png"));
  EXPECT_TRUE(InSection(lines, "[Form]", "Icon=.\\pictures\\demo.ico"));
}

// An English user gets the demo's Vornel.en.dat, a Japanese one Vornel.dat.
// The suite runs under the Japanese locale and again under the English one
// (e2e_driver.en_us).
using E2EUiLanguage = TE2ETest;

TEST_F(E2EUiLanguage, DemoDiscShowsTheMenuOfTheLanguage) {
  CopyDemoDisc(folder_);
  const std::wstring language = UiLanguageName();
  ASSERT_TRUE(language == L"en-US" || language == L"ja-JP")
      << "runs under en-US or ja-JP, not " << Utf8(language);
  const bool english = language == L"en-US";
  std::map<std::wstring, std::string> before;
  std::map<std::wstring, std::vector<std::string>> linesBefore;
  for (const wchar_t* name : {L"Vornel.dat", L"Vornel.en.dat"}) {
    before[name] = ReadBytes(Path(name));
    linesBefore[name] = ReadLines(Path(name));
  }
  // The English menu file is UTF-8 with a byte-order mark and CR LF.
  const std::string& en = before[L"Vornel.en.dat"];
  EXPECT_EQ(en.substr(0, 11), "\xEF\xBB\xBF[Form]\r\n");
  EXPECT_NE(en.find("\r\nTitle=Vornel Demo Disc\r\n"), std::string::npos);
  {
    TSession session(folder_, L"");
    if (!english) {
      EXPECT_EQ(WindowText(session.Window()), L"Vornel デモ ディスク");
      EXPECT_EQ(WindowText(session.Button(2)), L"ご案内ページ (HTML, 最大化)");
    } else {
      EXPECT_EQ(WindowText(session.Window()), L"Vornel Demo Disc");
      EXPECT_EQ(ClientSize(session.Window()), std::make_pair(480L, 300L));
      std::vector<int> visible;
      for (int n = 1; n <= 24; ++n)
        if (IsWindowVisible(session.Button(n))) visible.push_back(n);
      EXPECT_EQ(visible, (std::vector<int>{1, 2, 3, 4, 5, 6, 24}));
      EXPECT_EQ(WindowText(session.Button(1)), L"Introduction (text)");
      // Letters that Shift-JIS cannot hold, read whole from the UTF-8 file.
      EXPECT_EQ(WindowText(session.Button(2)), L"Guide · Guía · Průvodce (HTML)");
      EXPECT_EQ(WindowText(session.Button(24)), L"E&xit");
      session.Click(4);
      const HWND box = session.WaitMessageBox();
      EXPECT_EQ(WindowText(GetDlgItem(box, 0xFFFF)), L"Show the contents of the disc in Explorer?");
      PostMessageW(GetDlgItem(box, IDNO), BM_CLICK, 0, 0);
      ASSERT_TRUE(WaitUntil([&] { return !session.MessageBox(); }, kPatience));
    }
    session.Click(24);
    session.WaitClosed();
  }
  // The save of the file that was read adds the keys the demo leaves out and
  // keeps its encoding: the byte-order mark, and every line with text beyond
  // ASCII byte for byte. The other file is not written.
  const std::wstring read = english ? L"Vornel.en.dat" : L"Vornel.dat";
  for (const auto& [name, bytes] : before) {
    SCOPED_TRACE(Utf8(name));
    const std::string after = ReadBytes(Path(name));
    if (name != read) {
      EXPECT_EQ(after, bytes) << "written";
      continue;
    }
    EXPECT_NE(after, bytes) << "not saved";
    EXPECT_EQ(after.substr(0, 3) == "\xEF\xBB\xBF", english) << "byte-order mark";
    const auto saved = ReadLines(Path(name));
    int beyondAscii = 0;
    for (const std::string& line : linesBefore[name]) {
      if (std::all_of(line.begin(), line.end(), [](char c) { return (c & 0x80) == 0; })) continue;
      ++beyondAscii;
      EXPECT_NE(std::find(saved.begin(), saved.end(), line), saved.end()) << "lost: " << line;
    }
    EXPECT_GT(beyondAscii, 0) << "no line beyond ASCII to keep";
  }
}

} // namespace
