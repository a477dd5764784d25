// The application object: the standard error box, and closing.
#include "toolkit_helpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Closes the standard error box once it shows, keeping its message in `text`.
auto ErrorBoxAnswer(std::wstring& text) {
  // The lambda keeps a reference, so the caller's string must outlive the script that runs it. It
  // returns false while no box is up and true once it has answered one.
  return [&text] {
    const HWND box = FindThreadWindow(L"#32770");
    if (!box) return false;
    text = WindowText(GetDlgItem(box, 0xFFFF));
    // Posted and not sent, so the lambda returns before the box closes. The text has to be read
    // first, while the box still exists.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return true;
  };
}

class ApplicationTest : public testing::Test {
protected:
  // Handles what a test left in the queue, so that it does not reach the next test.
  void TearDown() override { PumpMessages(); }
};

TEST_F(ApplicationTest, ErrorBoxTextAppendsAFullStopUnlessTheLastByteIsAtOrBelowIt) {
  struct TCase {
    const char* message;
    const char* expected;
  };
  // The bytes around the full stop (0x2E) mark the border: blank 0x20, "!" 0x21 and "-" 0x2D get
  // nothing added, while "/" 0x2F and "0" 0x30 do. The Japanese text ends in byte 0x93, which
  // counts as above only when bytes are compared unsigned. An empty text has no last byte and
  // becomes a lone full stop.
  const TCase cases[] = {
      {"Cannot write", "Cannot write."},
      {"Ends with a full stop.", "Ends with a full stop."},
      {"Ends with !", "Ends with !"},
      {"Ends with a blank ", "Ends with a blank "},
      {"Ends with -", "Ends with -"},
      {"Ends with /", "Ends with /."},
      {"Ends with 0", "Ends with 0."},
      // A Japanese text: its last byte, the end of a UTF-8 character, is above ".".
      {"C:\\MENU.DAT に書き込めません", "C:\\MENU.DAT に書き込めません."},
      {"", "."},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ErrorBoxText(c.message), c.expected) << c.message;
}

// Reads the error box that an exception from a click handler opens, then
// presses its OK button; the program goes on afterwards.
TEST_F(ApplicationTest, AnExceptionFromAHandlerEndsInTheStandardErrorBox) {
  TTwoButtonForm form;
  form.Show();
  form.Button1.OnClick = [] { throw std::runtime_error("テスト failed"); };
  int secondClicks = 0;
  form.Button2.OnClick = [&secondClicks] { ++secondClicks; };

  std::wstring text, caption;
  bool oneOkButton = false;
  // Set up before the click, because the box runs its own message loop inside the click and the
  // test cannot go on until something answers it.
  TModalScript answer([&] {
    const HWND box = FindThreadWindow(L"#32770");
    if (!box) return false;
    text = WindowText(GetDlgItem(box, 0xFFFF));
    caption = WindowText(box);
    oneOkButton = GetDlgItem(box, IDOK) && !GetDlgItem(box, IDCANCEL);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return true;
  });
  // A sent message returns only after the handler has thrown and the box has closed, so the
  // strings are filled in by the checks below.
  SendMessageW(form.Button1.EnsureWindow(), BM_CLICK, 0, 0);
  ASSERT_TRUE(answer.Finished()) << "no error box appeared";
  EXPECT_EQ(text, L"\u30C6\u30B9\u30C8 failed.");
  EXPECT_EQ(caption, L"Tavrelix");
  EXPECT_TRUE(oneOkButton) << "one OK button only";

  // A second handler still runs, which shows that the exception ended only the click it came from.
  SendMessageW(form.Button2.EnsureWindow(), BM_CLICK, 0, 0);
  EXPECT_EQ(secondClicks, 1);
  EXPECT_TRUE(IsWindow(form.EnsureWindow()));
}

TEST_F(ApplicationTest, AFailingCloseHandlerKeepsTheFormOpen) {
  TTwoButtonForm form;
  form.Show();
  int attempts = 0;
  bool failing = true;
  // Counts the attempt before throwing, so that a handler that ran and failed can be told from one
  // that never ran.
  form.OnClose = [&](TCloseAction&) {
    ++attempts;
    if (failing) throw std::runtime_error("cannot save");
  };
  TModalScript answer([] {
    const HWND box = FindThreadWindow(L"#32770");
    if (!box) return false;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return true;
  });
  SendMessageW(form.EnsureWindow(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(answer.Finished());
  EXPECT_EQ(attempts, 1);
  EXPECT_TRUE(form.Visible());

  // The same form closes on the next try, so the failed attempt must leave no half-closed state
  // behind.
  failing = false;
  form.Close();
  EXPECT_EQ(attempts, 2);
  EXPECT_FALSE(form.Visible());
}

TEST_F(ApplicationTest, CloseActionNoneKeepsTheFormAndClosingTheMainFormEndsTheLoop) {
  TTwoButtonForm form;
  // The rest depends on this form being the main one, since it is the main form's closing that
  // ends the message loop.
  ASSERT_EQ(Application.MainForm(), &form.Loop());
  form.Show();
  form.OnClose = [](TCloseAction& action) { action = caNone; };
  form.Close();
  EXPECT_TRUE(form.Visible());

  form.OnClose = nullptr;
  form.Close();
  EXPECT_FALSE(form.Visible());
  MSG quit{};
  // Takes WM_QUIT out of the queue as well as finding it. Left there, it would still be waiting
  // when TearDown pumps messages.
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
      << "closing the main form ends the program";
}

TEST_F(ApplicationTest, CreationHandlerErrorsAreReportedAndTheFormStillExists) {
  // Calls DoCreate from its own constructor, after OnCreate has been set, so the error is raised
  // while the form is still being constructed.
  struct TFailingForm : TForm {
    bool ran = false;
    TFailingForm() : TForm(kTestDesign) {
      OnCreate = [this] {
        ran = true;
        throw std::runtime_error("I/O error 3");
      };
      DoCreate();
    }
  };
  std::wstring text;
  // Must come before the form: the box opens inside the constructor on the next line.
  TModalScript answer(ErrorBoxAnswer(text));
  TFailingForm form;
  EXPECT_TRUE(form.ran);
  EXPECT_EQ(text, L"I/O error 3.");
  EXPECT_TRUE(IsWindow(form.EnsureWindow()));
}

// A control of a window class no one registered: the system refuses its window.
struct TRefusedControl : TControl {
  TCreateParams CreateParams() const override { return {L"VornelNoSuchClass", 0, 0, false}; }
};

TEST_F(ApplicationTest, AWindowRefusedWhileTheLoopIsIdleIsReportedAndAskedForAgain) {
  TTwoButtonForm main;
  struct TDialog : TForm {
    TRefusedControl Refused;
    // The dialog is built without an error even though one of its controls can never get a window.
    // The refusal comes only when that window is asked for.
    explicit TDialog(const TForm& owner) : TForm(kTestDesign, &owner) {
      const TControlRow rows[] = {{Refused, "Refused", "", 0, 0, 10, 10}};
      CreateControls(rows);
    }
  } dialog(main);
  std::wstring text;
  TModalScript answer(ErrorBoxAnswer(text));
  // The timer's message ends the wait; until it comes the loop is idle.
  const UINT_PTR timer = SetTimer(nullptr, 0, 300, nullptr);
  Application.HandleMessage();
  KillTimer(nullptr, timer);
  ASSERT_TRUE(answer.Finished()) << "the refusal was dropped";
  EXPECT_NE(text.find(L"CreateWindowEx Refused"), std::wstring::npos) << Narrow(text);
  // Reporting the refusal leaves the control without a window. A direct request below then throws
  // to its caller instead of passing the failure over.
  EXPECT_EQ(dialog.Refused.Window(), nullptr);
  EXPECT_THROW(dialog.EnsureWindow(), EToolkitError) << "asked for again, it fails again";
}

} // namespace
