// The keyboard, as a user without a mouse meets the menu: Tab walks the
// buttons in the menu file's tab order, and a caption's access key clicks.
#include "e2e_fixture.h"

#include <algorithm>

namespace {

HWND Focus(const TSession& session) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  const DWORD thread = GetWindowThreadProcessId(session.Window(), nullptr);
  return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

// A key press as the keyboard delivers it to the focused control.
void PostKey(HWND target, WPARAM key) {
  PostMessageW(target, WM_KEYDOWN, key, 1);
  PostMessageW(target, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
}

using E2EKeyboard = TE2ETest;

TEST_F(E2EKeyboard, TabFollowsTheMenuFilesTabOrder) {
  // Entries 3 and 5 both hold 2 and every other entry i holds i - 1: the
  // later of the two goes in front of the earlier.
  std::string menu;
  for (int i = 1; i <= 24; ++i)
    menu +=
        "[B" + std::to_string(i) + "]\r\nTabOrder=" + std::to_string(i == 5 ? 2 : i - 1) + "\r\n";
  WriteBytes(Path(L"Vornel.dat"), menu);
  TSession session(folder_, L"");

  std::vector<int> expected = {1, 2, 5, 4, 3};
  for (int n = 6; n <= 24; ++n)
    expected.push_back(n);

  // Press Tab once per button from wherever the focus starts, note where it
  // goes, and read the walk from Button1 on.
  std::vector<int> walked;
  for (int k = 0; k < 24; ++k) {
    const HWND before = Focus(session);
    ASSERT_NE(before, nullptr) << "no control has the focus";
    walked.push_back(GetDlgCtrlID(before) - 1000);
    PostKey(before, VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return Focus(session) != before; }, kPatience))
        << "Tab did not move the focus from button " << walked.back();
  }
  const auto first = std::find(walked.begin(), walked.end(), 1);
  ASSERT_NE(first, walked.end()) << "Tab never reached Button1";
  std::rotate(walked.begin(), first, walked.end());
  EXPECT_EQ(walked, expected);
  session.Click(24);
  session.WaitClosed();
}

TEST_F(E2EKeyboard, AccessKeyClicksItsButton) {
  WriteMenu({L"[B1]", L"Caption=記録する(&R)", L"Command=recorder.exe", L"Param=by key"});
  TSession session(folder_, L"");
  // Alt+R as the keyboard delivers it to the focused control: the key with
  // the Alt flag (the launcher's message loop makes the character of it).
  const HWND focus = Focus(session);
  ASSERT_NE(focus, nullptr) << "no control has the focus";
  PostMessageW(focus, WM_SYSKEYDOWN, 'R', 1 | (1u << 29));
  PostMessageW(focus, WM_SYSKEYUP, 'R', 1 | (1u << 29) | (1u << 30) | (1u << 31));
  const auto records = WaitRecords(folder_);
  EXPECT_EQ(records.front().Arguments(), L"by key");
  session.Click(24);
  session.WaitClosed();
}

} // namespace
