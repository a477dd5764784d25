// Clicks on the launcher's buttons and the read-me item, with the shell and
// the close request recorded and the real question box answered.
#include "launcher_fixture.h"

#include "toolkit/text.h"

namespace {

namespace fs = std::filesystem;

// Requests are kept as text in one list, in the order they arrive, so a test checks with a single
// comparison what was asked for and that the start comes before the close.
class Clicks : public LauncherTest {
protected:
  // Replaces the shell and the close request; the question box stays real.
  void Record() {
    // The functions replaced belong to the launcher that is open now, so Record must follow
    // OpenShown.
    Launcher().Services.Open = [this](const TShellRequest& r, bool quiet) {
      std::string call = "open:" + r.File + "|" + r.Parameters + "|" + std::to_string(r.Show);
      // Only unusual parts are added. An expected "open:a.exe||1" therefore also states that the
      // verb is "open", that no folder is given and that the call is not quiet.
      if (r.Verb != "open") call += "|verb=" + r.Verb;
      if (!r.Directory.empty()) call += "|dir=" + PathToText(r.Directory);
      if (quiet) call += "|quiet";
      calls_.push_back(call);
      return TShellResult::Handled;
    };
    Launcher().Services.OpenDocument = [this](const TPath& document, std::int32_t show) {
      calls_.push_back("document:" + PathToText(document) + "|" + std::to_string(show));
    };
    Launcher().Services.Close = [this] { calls_.push_back("close"); };
  }

  // SendMessage returns only when the click has been handled, including any question box it opens,
  // so the answer must be set up beforehand.
  void Click(int n) { SendMessageW(ButtonWindow(n), BM_CLICK, 0, 0); }

  std::vector<std::string> calls_;
};

TEST_F(Clicks, QuestionBoxAsksOverTheLauncher) {
  WriteMenu({"[B3]", "Command=.\\tool.exe", "Param=", "Show=3", "MsgFlag=1",
             "MsgText=起動しますか?", "[B4]", "Command=doc.txt", "Param=-a \"b c\"", "Show=0",
             "MsgFlag=1", "MsgText=", "Exit=1"});
  OpenShown();
  Record();
  // Answering No skips the start but not the close: button 4 has Exit=1 and still gives "close".
  // An empty MsgText does not suppress the question; MsgFlag=1 alone asks it, with no text.
  const struct {
    int button;
    int answer;
    const char* question;
    std::vector<std::string> calls;
  } cases[] = {
      {3, IDYES, "起動しますか?", {"open:.\\tool.exe||3"}},
      {3, IDNO, "起動しますか?", {}},
      {4, IDYES, "", {"open:doc.txt|-a \"b c\"|0", "close"}},
      {4, IDNO, "", {"close"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.button) + " answered " + std::to_string(c.answer));
    calls_.clear();
    TBoxSeen box;
    {
      const TBoxAnswer answer(box, c.answer);
      Click(c.button);
    }
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.caption, Widen("確認"));
    EXPECT_EQ(box.text, Widen(c.question));
    EXPECT_EQ(box.owner, Window());
    EXPECT_FALSE(box.ownerEnabled) << "the launcher took input while the question was open";
    EXPECT_EQ(box.buttons, (std::vector<int>{IDYES, IDNO}));
    EXPECT_EQ(calls_, c.calls);
  }
}

TEST_F(Clicks, WithoutQuestionOrCommand) {
  WriteMenu({"[B1]", "Command=recorder.exe", "Param=one two", "Show=7", "[B2]", "MsgFlag=1",
             "MsgText=聞かない", "[B9]", "Exit=1", "MsgFlag=1", "[B23]", "Command=x.exe", "Exit=1",
             "[B24]", "Command=never.exe", "Exit=0", "MsgFlag=1", "MsgText=no"});
  OpenShown();
  Record();
  // Button 24 must come last, because its click closes the real window. It does so without the
  // recorded close request, hence its empty list. Button 23 has no Show key and starts with 1.
  const struct {
    int button;
    std::vector<std::string> calls;
  } cases[] = {
      {1, {"open:recorder.exe|one two|7"}},
      {2, {}},                          // nothing to start: no question either
      {9, {"close"}},                   // only the close
      {23, {"open:x.exe||1", "close"}}, // the last command button
      {24, {}},                         // the Exit button never starts its entry
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    calls_.clear();
    TBoxSeen box;
    {
      // An answer stands ready although no box is expected, so box.shown can tell whether one
      // appeared.
      const TBoxAnswer answer(box, IDYES);
      Click(c.button);
      PumpMessages();
    }
    EXPECT_FALSE(box.shown);
    EXPECT_EQ(calls_, c.calls);
  }
  EXPECT_FALSE(IsWindowVisible(Window())) << "the Exit button closes the real window";
}

TEST_F(Clicks, AccessKeyAndKeyboardClickToo) {
  WriteMenu({"[B6]", "Caption=開く(&O)", "Command=a.exe"});
  OpenShown();
  Record();
  Launcher().EntryButton(6).Click();
  EXPECT_EQ(calls_, std::vector<std::string>{"open:a.exe||1"});
  calls_.clear();
  // The focus moves to another button first, so the key must find button 6 by its access letter
  // and not by focus.
  Launcher().EntryButton(24).SetFocus();
  // Bit 29 of the last parameter, 0x20000000, says that Alt is held down. IsDialogMessageW is what
  // turns such a character into a click on the button with that letter.
  MSG key{Window(), WM_SYSCHAR, 'o', 0x20000000, 0, {}};
  HandleWaitingMessages();
  if (!IsDialogMessageW(Window(), &key)) DispatchMessageW(&key);
  PumpMessages();
  EXPECT_EQ(calls_, std::vector<std::string>{"open:a.exe||1"}) << "Alt+O";
}

TEST_F(Clicks, ReadMeOpensMaximisedFromTheProgramFolder) {
  OpenShown();
  Record();
  const fs::path elsewhere = Folder() / L"elsewhere";
  fs::create_directory(elsewhere);
  // The current folder is moved away from the program's, so a path built from the current folder
  // would fail the comparison below.
  ASSERT_TRUE(SetCurrentDirectoryW(elsewhere.c_str()));
  Launcher().mnuReadMe.Click();
  EXPECT_EQ(calls_,
            std::vector<std::string>{"document:" + PathToText(Folder()) + "\\vornel.html|3"});
}

// Record is not called here, so the request goes to the real shell. With Exit=0 the window must
// also stay open after the failed start.
TEST_F(Clicks, RealShellOnAMissingFileShowsNothingOfOurs) {
  WriteMenu({"[B1]", "Command=.\\missing-program.exe", "Exit=0"});
  OpenShown();
  TBoxSeen box;
  {
    const TBoxAnswer answer(box, IDOK);
    Click(1);
    PumpMessages();
  }
  EXPECT_FALSE(box.shown);
  EXPECT_TRUE(IsWindowVisible(Window()));
}

} // namespace
