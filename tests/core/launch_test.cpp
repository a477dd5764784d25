// A command button's click and the read-me item, with a recording stand-in
// for the question box, the shell and the close request.
#include "core/launch.h"

#include "base/fileio.h"
#include "defaultcommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// What the click asked of the platform, in order.
struct TRecorder {
  // One list for all callbacks, so comparing it checks the order between question, start and close
  // as well as their contents. A start is noted as "open:", then file, parameters and show code
  // with "|" between them.
  std::vector<std::string> calls;
  bool answer = true;
  TPath document;
  // Begins at a value the read-me test does not expect, so a call that never came cannot pass for
  // the right one.
  std::int32_t documentShow = -1;
  // Targets that no program opens, and the folders that exist.
  std::vector<std::string> noProgram;
  // A path in neither list counts as missing. Paths are compared as they are, so they must be
  // listed in the full form that RunCommand looks up.
  std::vector<TPath> folders, files;
  TMachine machine = TMachine::X86;

  // The callbacks hold a pointer to this recorder, so it must outlive the services and must not be
  // moved while they are in use. They read answer, noProgram, folders and files when called, but
  // machine is copied here and has to be set before.
  TLaunchServices Services() {
    TLaunchServices services;
    services.Ask = [this](const std::string& question) {
      calls.push_back("ask:" + question);
      return answer;
    };
    // Verb, folder and quiet only where they are not what a plain open gets.
    services.Open = [this](const TShellRequest& r, bool quiet) {
      std::string call = "open:" + r.File + "|" + r.Parameters + "|" + std::to_string(r.Show);
      if (r.Verb != "open") call += "|verb=" + r.Verb;
      if (!r.Directory.empty()) call += "|dir=" + PathToText(r.Directory);
      if (quiet) call += "|quiet";
      calls.push_back(call);
      const bool none = std::find(noProgram.begin(), noProgram.end(), r.File) != noProgram.end();
      // NoProgram is reported to quiet opens alone. An open that is not quiet counts as handled
      // even for a listed target, so a test sees the fallback start if and only if RunCommand
      // asked quietly first.
      return quiet && none ? TShellResult::NoProgram : TShellResult::Handled;
    };
    services.ReadAttributes = [this](const TPath& path) {
      const auto has = [&](const std::vector<TPath>& paths) {
        return std::find(paths.begin(), paths.end(), path) != paths.end();
      };
      // A listed file exists but lacks the directory mark, which lets a case tell "is there" from
      // "is a folder".
      return has(folders) ? kFileAttributeDirectory : has(files) ? 0x20u : kInvalidFileAttributes;
    };
    services.Machine = machine;
    // The path is kept as a TPath beside the list, so the test can compare it without turning it
    // into text.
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
  // What the question box returns. It has no effect in rows where no question is asked.
  bool answer;
  std::vector<std::string> expected;
};

class Click : public testing::TestWithParam<TClickCase> {};

TEST_P(Click, AsksStartsCloses) {
  const TClickCase& c = GetParam();
  // The fields a row does not name keep their defaults, so these rows have no working folder and
  // no fallback, and their opens are noted without extra parts.
  TCommand entry = DefaultCommand(3);
  entry.Command = c.command;
  entry.Param = c.param;
  entry.Show = c.show;
  entry.MsgFlag = c.msgFlag;
  entry.MsgText = c.msgText;
  entry.Exit = c.exit;
  TRecorder recorder;
  recorder.answer = c.answer;
  // The folder leaves no trace in the expected calls: a target such as ".\tool.exe" is handed on
  // as written when there is no working folder.
  RunCommand(entry, recorder.Services(), TextToPath("Z:\\disc\\"));
  EXPECT_EQ(recorder.calls, c.expected);
}

// An empty command skips the question as well as the start, yet Exit still closes. Answering no
// cancels the start but not the close, while an empty question is asked all the same. Command,
// parameters and show code reach the shell unchanged, including outer blanks, quotes and a show
// code of -5.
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

// GoogleTest takes just ASCII letters, digits and underscores in these names, and each must be
// unique within the table.
INSTANTIATE_TEST_SUITE_P(Entry, Click, testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The keys that decide what a click hands to the shell: the target for the
// machine, the verb, the working folder and the fallback.
struct TTargetCase {
  // Each member has a default, so a row names the ones it is about. Designated initialisers must
  // follow the order of declaration, so moving a member here means reordering the rows.
  const char* name;
  TMachine machine = TMachine::X86;
  std::string command = {}, command64 = {}, commandArm64 = {};
  std::string verb = {}, directory = {}, fallback = {};
  std::vector<std::string> noProgram = {}; // targets no program opens
  std::vector<std::string> expected = {};
  std::string refused = {}; // the missing working folder the refusal names
};

class Target : public testing::TestWithParam<TTargetCase> {};

TEST_P(Target, ChosenAndHandedOn) {
  const TTargetCase& c = GetParam();
  TCommand entry = DefaultCommand(5);
  entry.Command = c.command;
  entry.Command64 = c.command64;
  entry.CommandArm64 = c.commandArm64;
  entry.Verb = c.verb;
  entry.Directory = c.directory;
  entry.Fallback = c.fallback;
  // Set for all rows, so a start must be followed by a close, and a refused one shows that the
  // menu stays open.
  entry.Exit = true;
  TRecorder recorder;
  recorder.machine = c.machine;
  recorder.noProgram = c.noProgram;
  // The folders and the file that exist for these rows. "Z:\disc\tools" is what ".\tools" becomes
  // from the program folder below.
  recorder.folders = {TextToPath("Z:\\disc\\tools"), TextToPath("D:\\work")};
  recorder.files = {TextToPath("Z:\\disc\\app.exe")};
  const TPath folder = TextToPath("Z:\\disc\\");
  std::vector<std::string> expected = c.expected;
  if (!c.refused.empty()) {
    try {
      RunCommand(entry, recorder.Services(), folder);
      // Adds a failure without leaving the test, so the comparison of the calls at the end still
      // runs.
      ADD_FAILURE() << "a missing working folder was not refused";
    } catch (const TError& e) {
      // The message names the folder in full, not as the entry has it: ".\nowhere" is reported as
      // "Z:\disc\nowhere".
      EXPECT_STREQ(e.what(), ("作業ﾌｫﾙﾀﾞ " + c.refused + " がありません").c_str());
    }
  } else {
    RunCommand(entry, recorder.Services(), folder);
    expected.push_back("close");
  }
  // For a refused row the expected list is empty: the error must come before anything is opened,
  // and the close must not follow.
  EXPECT_EQ(recorder.calls, expected);
}

// Arm64 tries CommandArm64, then Command64, then Command; X64 starts at Command64, and X86 knows
// Command alone, so a row with just Command64 merely closes there. A fallback makes the first open
// quiet. If that finds no program, as with ".\docs\guide.pdf", the viewer is opened with the
// target's full path in quotes as its parameter. The second open keeps the working folder but not
// the verb, and it is no longer quiet. Names without a leading ".\", such as "viewer.exe" and
// "guide.zzq", are passed on as they are.
const TTargetCase kTargetCases[] = {
    {.name = "X86TakesCommand",
     .command = "x86.exe",
     .command64 = "x64.exe",
     .commandArm64 = "arm.exe",
     .expected = {"open:x86.exe||1"}},
    {.name = "X64TakesCommand64",
     .machine = TMachine::X64,
     .command = "x86.exe",
     .command64 = "x64.exe",
     .commandArm64 = "arm.exe",
     .expected = {"open:x64.exe||1"}},
    {.name = "X64WithoutCommand64",
     .machine = TMachine::X64,
     .command = "x86.exe",
     .commandArm64 = "arm.exe",
     .expected = {"open:x86.exe||1"}},
    {.name = "Arm64TakesItsOwn",
     .machine = TMachine::Arm64,
     .command = "x86.exe",
     .command64 = "x64.exe",
     .commandArm64 = "arm.exe",
     .expected = {"open:arm.exe||1"}},
    {.name = "Arm64FallsToCommand64",
     .machine = TMachine::Arm64,
     .command = "x86.exe",
     .command64 = "x64.exe",
     .expected = {"open:x64.exe||1"}},
    {.name = "Arm64FallsToCommand",
     .machine = TMachine::Arm64,
     .command = "x86.exe",
     .expected = {"open:x86.exe||1"}},
    {.name = "OnlyFor64BitStartsNothingOnX86", .command64 = "x64.exe"},
    {.name = "OnlyFor64BitStartsOnX64",
     .machine = TMachine::X64,
     .command64 = "x64.exe",
     .expected = {"open:x64.exe||1"}},
    {.name = "VerbRunas",
     .command = "setup.exe",
     .verb = "runas",
     .expected = {"open:setup.exe||1|verb=runas"}},
    {.name = "ProgramRelativeFolder",
     .command = "app.exe",
     .directory = ".\\tools",
     .expected = {"open:app.exe||1|dir=Z:\\disc\\tools"}},
    {.name = "RelativeTargetNamedInFullWithAFolder",
     .command = ".\\app.exe",
     .verb = "edit",
     .directory = "D:\\work",
     .expected = {"open:Z:\\disc\\app.exe||1|verb=edit|dir=D:\\work"}},
    {.name = "MissingFolderRefused",
     .command = "app.exe",
     .directory = ".\\nowhere",
     .refused = "Z:\\disc\\nowhere"},
    {.name = "AFileIsNoFolder",
     .command = "app.exe",
     .directory = "Z:\\disc\\app.exe",
     .refused = "Z:\\disc\\app.exe"},
    {.name = "FallbackWhenNothingOpensIt",
     .command = ".\\docs\\guide.pdf",
     .fallback = ".\\tools\\viewer.exe",
     .noProgram = {".\\docs\\guide.pdf"},
     .expected = {"open:.\\docs\\guide.pdf||1|quiet",
                  "open:Z:\\disc\\tools\\viewer.exe|\"Z:\\disc\\docs\\guide.pdf\"|1"}},
    {.name = "FallbackNotForOtherFailures",
     .command = ".\\missing.exe",
     .fallback = ".\\tools\\viewer.exe",
     .expected = {"open:.\\missing.exe||1|quiet"}},
    {.name = "FallbackKeepsTheFolder",
     .machine = TMachine::X64,
     .command = "a.exe",
     .command64 = "guide.zzq",
     .verb = "print",
     .directory = ".\\tools",
     .fallback = "viewer.exe",
     .noProgram = {"guide.zzq"},
     .expected = {"open:guide.zzq||1|verb=print|dir=Z:\\disc\\tools|quiet",
                  "open:viewer.exe|\"guide.zzq\"|1|dir=Z:\\disc\\tools"}},
};

INSTANTIATE_TEST_SUITE_P(Entry, Target, testing::ValuesIn(kTargetCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadMe, OpensTheFixedNameBesideTheProgramMaximised) {
  // The empty last part gives the path a trailing separator. The name is then added with +=, which
  // joins plain text and puts in no separator of its own.
  const std::filesystem::path folder = std::filesystem::path("disc") / "menu" / "";
  std::filesystem::path expected = folder;
  expected += "vornel.html";
  EXPECT_EQ(ReadMePath(folder), expected);

  TRecorder recorder;
  OpenReadMe(folder, recorder.Services());
  // The read-me goes through OpenDocument alone, with no question, shell open or close.
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"document"});
  EXPECT_EQ(recorder.document, expected);
  // 3 is the Windows show code for a maximised window.
  EXPECT_EQ(recorder.documentShow, 3);
}

} // namespace
