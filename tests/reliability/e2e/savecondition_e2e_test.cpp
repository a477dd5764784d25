// The save condition is tested when the window closes, not when it opens: the
// real launcher, with its menu file changed by another program while it runs.
#include "e2e_fixture.h"

#include <functional>
#include <set>

namespace {

namespace fs = std::filesystem;

// What the close must leave.
enum class TOutcome {
  Untouched, // exactly the bytes the file held before the close
  Saved,     // the launcher's values written into it
  Absent,    // no menu file at all
};

struct TChangeCase {
  const char* name;
  std::initializer_list<std::wstring> menu;
  bool readOnlyAtStart;
  // What another program does to the menu file while the launcher runs.
  std::function<void(const fs::path&)> change;
  TOutcome outcome;
};
void PrintTo(const TChangeCase& c, std::ostream* os) {
  *os << c.name;
}

// Keys a save would rewrite (Left=-1 becomes 24), so that any save shows.
#define MENU                                                                                       \
  { L"[Form]", L"Title=変わるメニュー", L"[B1]", L"Left=-1" }
#define NOEDIT_MENU                                                                                \
  { L"[Form]", L"Title=変わるメニュー", L"NoEdit=1", L"[B1]", L"Left=-1" }

const TChangeCase kChangeCases[] = {
    {"BecomesReadOnly", MENU, false, [](const fs::path& menu) { SetReadOnly(menu, true); },
     TOutcome::Untouched},
    {"BecomesWritable", MENU, true, [](const fs::path& menu) { SetReadOnly(menu, false); },
     TOutcome::Saved},
    {"IsDeleted", MENU, false, [](const fs::path& menu) { fs::remove(menu); }, TOutcome::Absent},
    // NoEdit is read once at the start: a file that drops it later is still
    // not saved, and one that gains it is (it is not read again).
    {"NoEditDroppedLater", NOEDIT_MENU, false,
     [](const fs::path& menu) {
       WriteBytes(menu, MenuText({L"[Form]", L"Title=別のプログラム", L"[B1]", L"Left=-1"}));
     },
     TOutcome::Untouched},
    {"NoEditRewrittenByAnotherProgram", NOEDIT_MENU, false,
     [](const fs::path& menu) {
       WriteBytes(menu, MenuText({L"; 手で書いた", L"[Form]", L"NoEdit=1", L"[B1]", L"Left=-1"}));
     },
     TOutcome::Untouched},
    {"NoEditAddedLater", MENU, false,
     [](const fs::path& menu) {
       WriteBytes(menu, MenuText({L"[Form]", L"NoEdit=1", L"[B1]", L"Left=-1"}));
     },
     TOutcome::Saved},
};

class SaveConditionAtClose : public TE2ETest, public testing::WithParamInterface<TChangeCase> {};

std::set<fs::path> Names(const fs::path& folder) {
  std::set<fs::path> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename());
  return names;
}

TEST_P(SaveConditionAtClose, FollowsTheFileAsItIsThen) {
  const auto& c = GetParam();
  const fs::path menu = Path(L"Vornel.dat");
  WriteMenu(c.menu);
  if (c.readOnlyAtStart) SetReadOnly(menu, true);

  TSession session(folder_, L"");
  c.change(menu);
  const std::string before = fs::exists(menu) ? ReadBytes(menu) : "";
  const bool readOnly = fs::exists(menu) && IsReadOnly(menu);
  const auto names = Names(folder_);
  // No message and no question: the window closes at once.
  session.Click(24);
  session.WaitClosed();

  EXPECT_EQ(Names(folder_), names) << "files came or went beside the menu file";
  switch (c.outcome) {
  case TOutcome::Absent:
    EXPECT_FALSE(fs::exists(menu)) << "a deleted menu file was created again";
    break;
  case TOutcome::Untouched:
    EXPECT_EQ(ReadBytes(menu), before);
    EXPECT_EQ(IsReadOnly(menu), readOnly) << "the save changed the file's attributes";
    break;
  case TOutcome::Saved: {
    const auto lines = ReadLines(menu);
    EXPECT_TRUE(InSection(lines, "[B1]", "Left=24")) << "the menu file was not saved";
    EXPECT_TRUE(InSection(lines, "[B24]", "Caption=24"));
    // The lines the save does not write, NoEdit among them, stay.
    EXPECT_EQ(before.find("NoEdit=1") != std::string::npos, InSection(lines, "[Form]", "NoEdit=1"));
    break;
  }
  }
}

INSTANTIATE_TEST_SUITE_P(MenuFile, SaveConditionAtClose, testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
