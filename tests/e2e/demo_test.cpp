// The demo disc comes up as its menu file describes: a guard against the
// sample rotting as the program changes.
#include "e2e_fixture.h"

#include "demo_paths.h"

namespace {

namespace fs = std::filesystem;

using E2EDemo = TE2ETest;

TEST_F(E2EDemo, ShowsItsMenuPictureAndQuestion) {
  // Entry by entry: the program folder exists already.
  for (const auto& entry : fs::directory_iterator(FromBuildPath(kDemoDisc)))
    fs::copy(entry.path(), folder_ / entry.path().filename(), fs::copy_options::recursive);
  {
    TSession session(folder_, L"");
    EXPECT_EQ(WindowText(session.Window()), L"Vornel デモ ディスク");
    EXPECT_EQ(ClientSize(session.Window()), std::make_pair(480L, 300L));
    std::vector<int> visible;
    for (int n = 1; n <= 24; ++n)
      if (IsWindowVisible(session.Button(n))) visible.push_back(n);
    EXPECT_EQ(visible, (std::vector<int>{1, 2, 3, 4, 5, 24}));
    EXPECT_EQ(WindowText(session.Button(1)), L"はじめに (テキスト)");
    EXPECT_EQ(WindowText(session.Button(24)), L"終了(&X)");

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
  EXPECT_TRUE(InSection(lines, "[Form]", "Image=.\\pictures\\banner.bmp"));
  EXPECT_TRUE(InSection(lines, "[Form]", "Icon=.\\pictures\\demo.ico"));
}

} // namespace
