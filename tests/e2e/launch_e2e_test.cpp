// Clicking command buttons: what reaches the started program, the question
// box, the Exit flag and the Exit button.
#include "e2e_fixture.h"

namespace {

using cases::operator<<;

std::vector<std::wstring> ArgumentsOf(const std::vector<TRecord>& records) {
  std::vector<std::wstring> out;
  for (const auto& r : records)
    out.push_back(r.Arguments());
  return out;
}

// A second button that starts the recorder with "after": once the launcher
// has started it, the answer No has been handled.
const std::initializer_list<std::wstring> kAfterButton = {L"[B2]", L"Command=recorder.exe",
                                                          L"Param=after"};

void WaitForAfter(const std::filesystem::path& folder) {
  const auto hasAfter = [&] {
    for (const auto& r : ReadRecords(folder))
      if (r.Arguments() == L"after") return true;
    return false;
  };
  Check(WaitUntil(hasAfter, kPatience), "the second button did not start the recorder");
}

struct TLaunchCase {
  const char* name;
  const wchar_t* command;
  const wchar_t* param;
  int show;
};
class RunCommand : public TE2ETest, public testing::WithParamInterface<TLaunchCase> {};

TEST_P(RunCommand, ParametersAndShowCodeArriveUnchanged) {
  const auto& c = GetParam();
  WriteMenu({L"[B1]", std::wstring(L"Command=") + c.command, std::wstring(L"Param=") + c.param,
             L"Show=" + std::to_wstring(c.show)});
  TSession session(folder_, L"");
  session.Click(1);
  const auto records = WaitRecords(folder_);
  ASSERT_EQ(records.size(), 1u) << "one click started the program more than once";
  EXPECT_TRUE(SamePath(records[0].exe, Recorder().wstring())) << Utf8(records[0].exe);
  EXPECT_EQ(records[0].Arguments(), c.param) << Utf8(records[0].commandLine);
  EXPECT_TRUE(records[0].useShow);
  EXPECT_EQ(records[0].show, c.show);
  EXPECT_TRUE(session.Running()) << "a button without the Exit flag closed the launcher";
  session.Click(24);
  session.WaitClosed();
}

const TLaunchCase kLaunchCases[] = {
    // Relative commands are found through the current directory, which the
    // launcher sets to its own folder although it was started from elsewhere.
    {"DotRelativeMaximised", L".\\recorder.exe", L"alpha beta", 3},
    {"PlainNameMinimisedJapaneseParam", L"recorder.exe", L"日本語の引数 \"ｶﾅ 表\"", 7},
    {"EmptyParamShowZero", L"recorder.exe", L"", 0},
    {"SubfolderNormal", L"sub\\..\\recorder.exe", L"-x /y", 1},
};

INSTANTIATE_TEST_SUITE_P(E2E, RunCommand, testing::ValuesIn(kLaunchCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TQuestionCase {
  const char* name;
  const wchar_t* text;
  int answer; // IDYES or IDNO
};
class Question : public TE2ETest, public testing::WithParamInterface<TQuestionCase> {};

TEST_P(Question, AskedModallyAndObeyed) {
  const auto& c = GetParam();
  WriteMenu({L"[B1]", L"Command=recorder.exe", L"Param=asked", L"MsgFlag=1",
             std::wstring(L"MsgText=") + c.text});
  WriteBytes(Path(L"Vornel.dat"), ReadBytes(Path(L"Vornel.dat")) + MenuText(kAfterButton));
  TSession session(folder_, L"");
  session.Click(1);
  const HWND box = session.WaitMessageBox();
  EXPECT_EQ(WindowText(box), L"確認");
  const HWND text = GetDlgItem(box, 0xFFFF);
  ASSERT_NE(text, nullptr) << "the question box has no text control";
  EXPECT_EQ(WindowText(text), c.text);
  EXPECT_NE(GetDlgItem(box, IDYES), nullptr);
  EXPECT_NE(GetDlgItem(box, IDNO), nullptr);
  EXPECT_EQ(GetWindow(box, GW_OWNER), session.Window()) << "the question is not owned by the menu";
  EXPECT_FALSE(IsWindowEnabled(session.Window())) << "the menu takes clicks while asking";
  EXPECT_TRUE(ReadRecords(folder_).empty()) << "the program started before the answer";

  PostMessageW(GetDlgItem(box, c.answer), BM_CLICK, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !session.MessageBox(); }, kPatience));
  if (c.answer == IDYES) {
    EXPECT_EQ(ArgumentsOf(WaitRecords(folder_)), std::vector<std::wstring>{L"asked"});
  } else {
    session.Click(2);
    WaitForAfter(folder_);
    Sleep(500); // a recorder started by the No would have written by now
    EXPECT_EQ(ArgumentsOf(ReadRecords(folder_)), std::vector<std::wstring>{L"after"});
  }
  session.Click(24);
  session.WaitClosed();
}

const TQuestionCase kQuestionCases[] = {
    {"Yes", L"このプログラムを起動しますか？", IDYES},
    {"No", L"このプログラムを起動しますか？", IDNO},
    {"EmptyTextYes", L"", IDYES},
};

INSTANTIATE_TEST_SUITE_P(E2E, Question, testing::ValuesIn(kQuestionCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TExitCase {
  const char* name;
  const wchar_t* command;
  bool msgFlag;
  bool asked;   // whether the question comes (it is answered No)
  bool started; // whether the recorder should have run
};
class ExitFlag : public TE2ETest, public testing::WithParamInterface<TExitCase> {};

TEST_P(ExitFlag, ClosesTheMenuAfterTheClick) {
  const auto& c = GetParam();
  WriteMenu({L"[B1]", std::wstring(L"Command=") + c.command, L"Param=bye", L"Exit=1",
             std::wstring(L"MsgFlag=") + (c.msgFlag ? L"1" : L"0"), L"MsgText=よろしいですか？"});
  TSession session(folder_, L"");
  session.Click(1);
  if (c.asked) {
    // Answered No: the Exit flag applies all the same.
    const HWND box = session.WaitMessageBox();
    PostMessageW(GetDlgItem(box, IDNO), BM_CLICK, 0, 0);
  }
  session.WaitClosed();
  if (c.started) {
    EXPECT_EQ(ArgumentsOf(WaitRecords(folder_)), std::vector<std::wstring>{L"bye"});
  } else {
    Sleep(1000); // a recorder started by mistake would have written by now
    EXPECT_TRUE(ReadRecords(folder_).empty()) << "the recorder ran";
  }
}

const TExitCase kExitCases[] = {
    {"AfterRunning", L"recorder.exe", false, false, true},
    {"EmptyCommandAsksNothing", L"", true, false, false},
    {"AnsweredNo", L"recorder.exe", true, true, false},
    {"MissingTargetShowsNothing", L"missing.exe", false, false, false},
};

INSTANTIATE_TEST_SUITE_P(E2E, ExitFlag, testing::ValuesIn(kExitCases),
                         [](const auto& info) { return std::string(info.param.name); });

using E2EClick = TE2ETest;

TEST_F(E2EClick, EmptyCommandWithQuestionDoesNothing) {
  WriteMenu({L"[B1]", L"Command=", L"MsgFlag=1", L"MsgText=聞かないはず"});
  TSession session(folder_, L"");
  session.Click(1);
  session.Settle();
  EXPECT_FALSE(session.MessageBox().has_value()) << "a question was asked for an empty command";
  EXPECT_TRUE(session.Running());
  session.Click(24);
  session.WaitClosed();
}

TEST_F(E2EClick, ExitButtonNeverRunsItsEntry) {
  WriteMenu(
      {L"[B24]", L"Command=recorder.exe", L"Param=never", L"MsgFlag=1", L"MsgText=聞かないはず"});
  TSession session(folder_, L"");
  session.Click(24);
  session.WaitClosed(); // a question box would keep it open
  Sleep(1000);          // a recorder started by mistake would have written by now
  EXPECT_TRUE(ReadRecords(folder_).empty()) << "the Exit button started its entry's command";
}

} // namespace
