// The launcher window: what the menu file puts on it, the pop-up menu, the
// read-me, and every way of closing.
#include "association.h"
#include "e2e_fixture.h"

namespace {

using cases::operator<<;

namespace fs = std::filesystem;

// Pop-up items counted without separators.
constexpr int kReadMeItem = 4;
constexpr int kExitItem = 6;

using E2EWindow = TE2ETest;

// Starts the launcher on a written menu file and reads the result back through window handles.
// Button 3 has no section in the file, so it shows what an entry without keys looks like: visible,
// with its own number as caption.
TEST_F(E2EWindow, ShowsTheMenuFilesTexts) {
  WriteMenu({L"[Form]", L"Title=テスト メニュー", L"Width=300", L"Height=200", L"[B1]",
             L"Caption=開始(&S)", L"Left=10", L"Top=20", L"Width=100", L"Height=30",
             L"Hint=ヒントの文", L"[B2]", L"Visible=0", L"[B24]", L"Caption=おわり"});
  TSession session(folder_, L"");
  EXPECT_EQ(WindowText(session.Window()), L"テスト メニュー");
  EXPECT_EQ(ClientSize(session.Window()), std::make_pair(300L, 200L));

  const HWND first = session.Button(1);
  EXPECT_EQ(WindowText(first), L"開始(&S)");
  RECT r{};
  GetWindowRect(first, &r);
  // GetWindowRect answers in screen coordinates, while Left and Top in the menu file count from
  // the client area. Passing 2 converts both corners of the rectangle, so the width and height can
  // be taken from it afterwards.
  MapWindowPoints(nullptr, session.Window(), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(r.right - r.left, 100);
  EXPECT_EQ(r.bottom - r.top, 30);
  EXPECT_FALSE(IsWindowVisible(session.Button(2)));
  EXPECT_TRUE(IsWindowVisible(session.Button(3)));
  EXPECT_EQ(WindowText(session.Button(3)), L"3");
  EXPECT_EQ(WindowText(session.Button(24)), L"おわり");
  // The Exit button ends the program, and WaitClosed then waits for that end. The other sessions
  // here that do not test closing itself finish the same way.
  session.Click(24);
  session.WaitClosed();
}

// The frame follows HideBar; the client area keeps the menu file's size
// either way.
struct TFrameCase {
  const char* name;
  // The complete [Form] line, key included, so a case can also carry a value that is not a number.
  const wchar_t* hideBar;
  bool caption;
};

class Frame : public TE2ETest, public testing::WithParamInterface<TFrameCase> {};

// The client area must measure 320 by 210 with and without a caption; only the outer rectangle may
// differ.
TEST_P(Frame, FollowsHideBarAndKeepsTheClientSize) {
  WriteMenu({L"[Form]", L"Width=320", L"Height=210", GetParam().hideBar});
  TSession session(folder_, L"");
  const auto style = GetWindowLongPtrW(session.Window(), GWL_STYLE);
  // WS_CAPTION consists of two bits, one of them WS_BORDER. Comparing with the whole mask keeps a
  // window that has just a border from counting as captioned.
  EXPECT_EQ((style & WS_CAPTION) == WS_CAPTION, GetParam().caption);
  EXPECT_EQ(ClientSize(session.Window()), std::make_pair(320L, 210L));
  RECT outer{};
  GetWindowRect(session.Window(), &outer);
  // Without a frame the outer rectangle must equal the client area. A framed window is larger by
  // an amount that depends on the system's metrics, so its outer size is not compared.
  if (!GetParam().caption) {
    EXPECT_EQ(outer.right - outer.left, 320) << "a frameless window has a border";
    EXPECT_EQ(outer.bottom - outer.top, 210);
  }
  session.Click(24);
  session.WaitClosed();
}

// A HideBar value that is not a number is expected to leave the frame on, just as 0 does.
const TFrameCase kFrameCases[] = {{"Framed", L"HideBar=0", true},
                                  {"Frameless", L"HideBar=1", false},
                                  {"NotANumber", L"HideBar=True", true}};

INSTANTIATE_TEST_SUITE_P(E2E, Frame, testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The 8 by 8 picture placed at (2, 3) covers x from 2 to 9 and y from 3 to 10. Pixel (5, 6)
// therefore lies inside it, (14, 6) to its right and (5, 1) above it, where the form's green must
// show.
TEST_F(E2EWindow, PaintsThePictureAtItsPlaceOverTheColour) {
  WriteBytes(Path(L"pic.bmp"), BitmapBytes(8, 8, RGB(255, 0, 0)));
  WriteMenu({L"[Form]", L"Color=$00FF00", L"Image=.\\pic.bmp", L"ImageLeft=2", L"ImageTop=3"});
  TSession session(folder_, L"");
  // The first paint may follow the showing of the window a little later.
  const bool painted =
      WaitUntil([&] { return ScreenPixel(session.Window(), 5, 6) == RGB(255, 0, 0); }, kPatience);
  EXPECT_TRUE(painted) << "pixel inside the picture: " << std::hex
                       << ScreenPixel(session.Window(), 5, 6);
  EXPECT_EQ(ScreenPixel(session.Window(), 14, 6), RGB(0, 255, 0)) << "right of the picture";
  EXPECT_EQ(ScreenPixel(session.Window(), 5, 1), RGB(0, 255, 0)) << "above the picture";
  session.Click(24);
  session.WaitClosed();
}

// Where a right click lands: 0 for the window's background, else a button.
struct TPopupCase {
  const char* name;
  const wchar_t* noEdit; // the [Form] NoEdit line, or empty for none
  int target;
  bool opens;
};
class Popup : public TE2ETest, public testing::WithParamInterface<TPopupCase> {};

// Right-clicks the target and expects a pop-up or none. An opened pop-up is dismissed again before
// the Exit button is clicked, because an open menu would take that click.
TEST_P(Popup, OpensOnRightClickWhileEditingIsOn) {
  const auto& c = GetParam();
  // A case with an empty line writes no menu file, so it runs with the launcher's default for
  // NoEdit.
  if (*c.noEdit) WriteMenu({L"[Form]", c.noEdit});
  TSession session(folder_, L"");
  session.RightClick(c.target == 0 ? session.Window() : session.Button(c.target));
  // The negative cases need this pause: checked at once, a pop-up that was merely slow to open
  // would pass as absent.
  session.Settle();
  if (c.opens) {
    const HWND popup = session.WaitPopup();
    // An open menu runs its own message loop and takes keys from the queue, so Escape is posted
    // and not sent.
    PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(WaitUntil([&] { return !session.Popup(); }, kPatience));
    EXPECT_TRUE(session.Running()) << "dismissing the pop-up closed the launcher";
  } else {
    EXPECT_FALSE(session.Popup().has_value()) << "a pop-up opened with editing switched off";
  }
  session.Click(24);
  session.WaitClosed();
}

// Of the values tried, 1 switches editing off, also when written as 0x1, while 2 leaves it on. The
// blocked cases cover both the background and a button.
const TPopupCase kPopupCases[] = {
    {"Background", L"", 0, true},
    {"CommandButton", L"", 5, true},
    {"ExitButton", L"", 24, true},
    {"NoEditTwoKeepsIt", L"NoEdit=2", 0, true},
    {"NoEditOffOnBackground", L"NoEdit=1", 0, false},
    {"NoEditOffOnButton", L"NoEdit=1", 1, false},
    {"NoEditHexOff", L"NoEdit=0x1", 0, false},
};

INSTANTIATE_TEST_SUITE_P(E2E, Popup, testing::ValuesIn(kPopupCases),
                         [](const auto& info) { return std::string(info.param.name); });

using E2EReadMe = TE2ETest;

TEST_F(E2EReadMe, OpensVornelHtmlMaximisedFromTheProgramFolder) {
  WriteBytes(Path(L"vornel.html"), "<html><body>read me</body></html>\r\n");
  // Makes the recorder the program for .html files. It is declared before the session, so it is
  // destroyed after it and the association holds for as long as the launcher runs.
  const TAssociation association(L".html", Recorder());
  TSession session(folder_, L"");
  session.RightClick(session.Window());
  session.ChoosePopupItem(kReadMeItem);
  const auto records = WaitRecords(folder_);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].show, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(records[0].useShow);
  // The recorder was given the document, named by its full path.
  const std::wstring args = records[0].Arguments();
  const std::wstring expected = L"\"" + Path(L"vornel.html").wstring() + L"\"";
  // The path is accepted with or without quotation marks around it, since both forms name the same
  // document.
  EXPECT_TRUE(SamePath(args, expected) || SamePath(args, Path(L"vornel.html").wstring()))
      << Utf8(args);
  session.Settle();
  EXPECT_FALSE(session.MessageBox().has_value());
  session.Click(24);
  session.WaitClosed();
}

// Without a program for .html (a fresh Windows prefix) or without the file the
// shell fails quietly: the launcher adds no message and stays usable.
struct TQuietReadMeCase {
  const char* name;
  bool present;
};
class QuietReadMe : public TE2ETest, public testing::WithParamInterface<TQuietReadMeCase> {};

// The two cases fail at different points: one has the document but no program for it, the other
// has no document at all.
TEST_P(QuietReadMe, NeitherBlocksNorComplains) {
  if (GetParam().present) WriteBytes(Path(L"vornel.html"), "<html></html>\r\n");
  TSession session(folder_, L"");
  session.RightClick(session.Window());
  session.ChoosePopupItem(kReadMeItem);
  ASSERT_TRUE(WaitUntil([&] { return !session.Popup(); }, kPatience));
  session.Settle();
  EXPECT_FALSE(session.MessageBox().has_value()) << "the launcher showed a message";
  // A modal box disables its owner, so an enabled window is a second sign that nothing is blocking
  // the launcher.
  EXPECT_TRUE(IsWindowEnabled(session.Window()));
  session.Click(24);
  session.WaitClosed();
}

const TQuietReadMeCase kQuietReadMeCases[] = {{"Unassociated", true}, {"Missing", false}};

INSTANTIATE_TEST_SUITE_P(E2E, QuietReadMe, testing::ValuesIn(kQuietReadMeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every way of closing runs the one close handler, which fills an empty,
// writable menu file.
struct TCloseCase {
  const char* name;
  // Only starts the closing; the test itself waits for the program to end.
  void (*close)(const TSession&);
};
class Close : public TE2ETest, public testing::WithParamInterface<TCloseCase> {};

TEST_P(Close, EndsTheProgramAndSaves) {
  // The file starts out empty, so whatever it holds afterwards was written by the close handler. A
  // missing file would not do, as the launcher saves only into an existing one.
  WriteBytes(Path(L"Vornel.dat"), "");
  TSession session(folder_, L"");
  GetParam().close(session);
  session.WaitClosed();
  EXPECT_EQ(ReadLines(Path(L"Vornel.dat")), DefaultMenuFile());
}

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// TCloseCase.
const TCloseCase kCloseCases[] = {
    {"ExitButton", [](const TSession& s) { s.Click(24); }},
    {"CloseBox", [](const TSession& s) { s.SendCommand(WM_SYSCOMMAND, SC_CLOSE); }},
    {"CloseMessage", [](const TSession& s) { s.SendCommand(WM_CLOSE, 0); }},
    {"PopupExitItem",
     [](const TSession& s) {
       // The Exit item can be chosen only while the pop-up is open, so the right click has to come
       // first.
       s.RightClick(s.Window());
       s.ChoosePopupItem(kExitItem);
     }},
};

INSTANTIATE_TEST_SUITE_P(E2E, Close, testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
