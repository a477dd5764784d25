// Which target a button hands on for each machine, and how a button whose
// target file is missing shows.
#include "core/target.h"

#include "base/fileio.h"
#include "defaultcommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Machine, FromTheSystemsNumbers) {
  const struct {
    std::uint16_t code, architecture;
    TMachine machine;
  } cases[] = {
      {0x014C, 0, TMachine::X86},      {0x8664, 9, TMachine::X64}, {0xAA64, 12, TMachine::Arm64},
      {0x0200, 6, TMachine::X86}, // Itanium runs the x86 target, as it always did
      {0x0000, 0xFFFF, TMachine::X86},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(MachineFromCode(c.code), c.machine);
    EXPECT_EQ(MachineFromArchitecture(c.architecture), c.machine);
  }
}

TEST(MissingAction, TheThreeWordsInAnyCaseAndShowForAnyOther) {
  const struct {
    const char* word;
    TMissingAction action;
  } cases[] = {
      {"show", TMissingAction::Show},       {"", TMissingAction::Show},
      {"disable", TMissingAction::Disable}, {"DISABLE", TMissingAction::Disable},
      {"Hide", TMissingAction::Hide},       {"hidden", TMissingAction::Show},
      {"hide ", TMissingAction::Show},      {"grey", TMissingAction::Show},
      {"1", TMissingAction::Show},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MissingActionOf(c.word), c.action) << '"' << c.word << '"';
}

TEST(NamesFile, OnlyProgramRelativeDriveAndServerPaths) {
  const struct {
    const char* target;
    bool checked;
  } cases[] = {
      {".\\setup.exe", true},
      {".\\docs\\guide.pdf", true},
      {"C:\\tools\\x.exe", true},
      {"d:file.txt", true},
      {"\\\\server\\share\\a", true},
      {"notepad.exe", false},
      {"http://example.org/", false},
      {"mailto:a@b.c", false},
      {"docs\\guide.pdf", false},
      {"\\root.exe", false},
      {"", false},
      {"1:\\x", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NamesFile(c.target), c.checked) << c.target;
}

struct TStateCase {
  const char* name;
  std::string command, command64, ifMissing;
  bool visible;
  TMachine machine;
  TButtonState expected;
};

class ButtonState : public testing::TestWithParam<TStateCase> {};

TEST_P(ButtonState, FollowsTheChosenTargetsFile) {
  const TStateCase& c = GetParam();
  TCommand entry = DefaultCommand(2);
  entry.Command = c.command;
  entry.Command64 = c.command64;
  entry.IfMissing = c.ifMissing;
  entry.Visible = c.visible;
  std::vector<std::string> looked;
  const TPath folder = TextToPath("Z:\\disc\\");
  const auto attributes = [&](const TPath& path) {
    looked.push_back(PathToText(path));
    const std::string text = PathToText(path);
    return text == "Z:\\disc\\here.exe" || text == "C:\\here.exe" ? 0x20u : kInvalidFileAttributes;
  };
  EXPECT_EQ(ButtonStateOf(entry, c.machine, folder, attributes), c.expected);
  // Only a file that decides something is looked for.
  const bool checked = MissingActionOf(c.ifMissing) != TMissingAction::Show &&
                       NamesFile(ChooseTarget(entry, c.machine));
  EXPECT_EQ(looked.size(), checked ? 1u : 0u);
}

constexpr TButtonState kShown{true, true}, kHidden{false, true}, kGreyed{true, false},
    kNotShown{false, false};

const TStateCase kStateCases[] = {
    {"MissingHidden", ".\\gone.exe", "", "hide", true, TMachine::X86, kHidden},
    {"MissingGreyed", ".\\gone.exe", "", "disable", true, TMachine::X86, kGreyed},
    {"MissingShownByDefault", ".\\gone.exe", "", "", true, TMachine::X86, kShown},
    {"UnknownWordShows", ".\\gone.exe", "", "vanish", true, TMachine::X86, kShown},
    {"PresentHideStays", ".\\here.exe", "", "hide", true, TMachine::X86, kShown},
    {"PresentOnADrive", "C:\\here.exe", "", "disable", true, TMachine::X86, kShown},
    {"MissingOnADrive", "C:\\gone.exe", "", "disable", true, TMachine::X86, kGreyed},
    {"BareCommandNeverChecked", "gone.exe", "", "hide", true, TMachine::X86, kShown},
    {"AddressNeverChecked", "http://example.org/", "", "hide", true, TMachine::X86, kShown},
    {"InvisibleStaysInvisible", ".\\here.exe", "", "hide", false, TMachine::X86, kHidden},
    {"InvisibleAndMissing", ".\\gone.exe", "", "disable", false, TMachine::X86, kNotShown},
    {"The64BitTargetIsChecked", ".\\here.exe", ".\\gone.exe", "hide", true, TMachine::X64, kHidden},
    {"The32BitTargetOnX86", ".\\here.exe", ".\\gone.exe", "hide", true, TMachine::X86, kShown},
    {"EmptyTargetNotChecked", "", "", "hide", true, TMachine::X86, kShown},
};

INSTANTIATE_TEST_SUITE_P(Entry, ButtonState, testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
