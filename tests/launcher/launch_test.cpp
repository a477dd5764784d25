// A command button's click and the read-me item, with a recording stand-in
// for the question box, the shell and the close request.
#include "core/launch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// What the click asked of the platform, in order.
struct TRecorder {
  // One list for all services, so that a comparison checks the order of the calls as well as their
  // content.
  std::vector<std::string> calls;
  bool answer = true;
  TPath document;
  // Starts at a value no test expects, so a show code that was never passed on cannot look right.
  std::int32_t documentShow = -1;

  // The callbacks hold a pointer to this recorder, so it must outlive the services made here. They
  // read `answer` when the question is asked, not when Services runs.
  TLaunchServices Services() {
    TLaunchServices services;
    services.Ask = [this](const std::string& question) {
      calls.push_back("ask:" + question);
      return answer;
    };
    services.Open = [this](const std::string& command, const std::string& parameters,
                           std::int32_t show) {
      calls.push_back("open:" + command + "|" + parameters + "|" + std::to_string(show));
    };
    // The path and the show code stay out of `calls`, so the path can be compared as a path and
    // not as text.
    services.OpenDocument = [this](const TPath& file, std::int32_t show) {
      calls.push_back("document");
      document = file;
      documentShow = show;
    };
    services.Close = [this] { calls.push_back("close"); };
    return services;
  }
};

struct TClickCase {
  const char* name;
  std::string command, param;
  std::int32_t show;
  bool msgFlag;
  std::string msgText;
  bool exit;
  bool answer;
  std::vector<std::string> expected;
};

class Click : public testing::TestWithParam<TClickCase> {};

TEST_P(Click, AsksStartsCloses) {
  const TClickCase& c = GetParam();
  // The entry starts from the defaults of entry 3, then takes each value the row supplies.
  TCommand entry = DefaultCommand(3);
  entry.Command = c.command;
  entry.Param = c.param;
  entry.Show = c.show;
  entry.MsgFlag = c.msgFlag;
  entry.MsgText = c.msgText;
  entry.Exit = c.exit;
  TRecorder recorder;
  recorder.answer = c.answer;
  RunCommand(entry, recorder.Services());
  EXPECT_EQ(recorder.calls, c.expected);
}

// An expected start reads "open:command|parameters|show". Exit works apart from the start: an
// empty command asks and starts nothing, and an answer of no skips the start, yet both still close
// when exit is set. In NoQuestionStartsAtOnce the answer is no, which must not matter because
// nothing is asked.
const TClickCase kClickCases[] = {
    {"EmptyCommandAskedDoesNothing", "", "", 1, true, "Start?", false, true, {}},
    {"EmptyCommandWithExitCloses", "", "", 1, true, "Start?", true, true, {"close"}},
    {"NoQuestionStartsAtOnce",
     "app.exe",
     "-x y",
     1,
     false,
     "Start?",
     false,
     false,
     {"open:app.exe|-x y|1"}},
    {"AnsweredYesStarts",
     "doc.txt",
     "",
     3,
     true,
     "Open it?",
     false,
     true,
     {"ask:Open it?", "open:doc.txt||3"}},
    {"AnsweredNoJustCloses",
     "doc.txt",
     "",
     1,
     true,
     "Open it?",
     true,
     false,
     {"ask:Open it?", "close"}},
    {"EmptyQuestionIsStillAsked",
     "doc.txt",
     "",
     1,
     true,
     "",
     false,
     true,
     {"ask:", "open:doc.txt||1"}},
    {"StartsThenCloses",
     ".\\tool.exe",
     "a b",
     2,
     false,
     "",
     true,
     true,
     {"open:.\\tool.exe|a b|2", "close"}},
    {"OddShowCodePassesUnchanged", "x.exe", "", 0, false, "", false, true, {"open:x.exe||0"}},
    {"NegativeShowCodeUnchanged", "x.exe", "", -5, false, "", false, true, {"open:x.exe||-5"}},
    {"CommandPassesUntrimmed",
     " \"a b.exe\" ",
     " p ",
     7,
     false,
     "",
     false,
     true,
     {"open: \"a b.exe\" | p |7"}},
};

INSTANTIATE_TEST_SUITE_P(Entry, Click, testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadMe, OpensTheFixedNameBesideTheProgramMaximised) {
  // The empty last part leaves a separator at the end, so += puts the file name inside the folder
  // instead of lengthening the name "menu".
  const std::filesystem::path folder = std::filesystem::path("disc") / "menu" / "";
  std::filesystem::path expected = folder;
  expected += "vornel.html";
  EXPECT_EQ(ReadMePath(folder), expected);

  TRecorder recorder;
  OpenReadMe(folder, recorder.Services());
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"document"});
  EXPECT_EQ(recorder.document, expected);
  // 3 is the Windows show code for a maximised window.
  EXPECT_EQ(recorder.documentShow, 3);
}

} // namespace
