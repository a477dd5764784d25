// The signed release: its Vornel.exe, with the signature appended to the
// program, still starts, shows its window with the starter menu's title and
// ends through its Exit button.
#include "session.h"
#include "signed_paths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;

TEST(SignedPackage, LauncherStartsAndShowsItsWindow) {
  const fs::path folder = RunRoot() / L"signed";
  RemoveTree(folder);
  fs::create_directories(folder.parent_path());
  fs::copy(FromBuildPath(kSignedUnpacked), folder, fs::copy_options::recursive);

  // The title the starter menu gives the window.
  const auto lines = ReadLines(folder / L"Vornel.dat");
  const auto title = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.rfind("Title=", 0) == 0; });
  ASSERT_NE(title, lines.end()) << "the starter menu has no Title";

  TSession session(folder, L"");
  EXPECT_TRUE(IsWindowVisible(session.Window()));
  EXPECT_EQ(Utf8(WindowText(session.Window())), title->substr(6));
  session.Click(24);
  session.WaitClosed();
}

} // namespace
