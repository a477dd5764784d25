// A save cut short at any moment leaves the menu file as the old text or the
// new one, never a mix and never empty, and nothing that stops a later save.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "child.h"
#include "core/menufile.h"
#include "base/fileio.h"
#include "leftovers.h"
#include "savermodels.h"
#include "files.h"

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
const fs::path kSaver = L"menu_saver.exe";
#else
const fs::path kSaver = "menu_saver";
#endif

// A few hundred kills in the test suite; bench/reliability/many-kills runs
// thousands by setting VORNEL_KILL_ROUNDS.
int Rounds() {
  const char* rounds = std::getenv("VORNEL_KILL_ROUNDS");
  return rounds ? std::atoi(rounds) : 300;
}

std::string Saved(const std::string& text, int which) {
  TIniText ini(text);
  WriteIniFile(SaverModel(which), ini);
  return ini.Bytes();
}

std::uintmax_t SizeOf(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return error ? 0 : size;
}

struct TKillCase {
  const char* name;
  std::string fileName;
  int rounds;
};
void PrintTo(const TKillCase& c, std::ostream* os) {
  *os << c.name;
}

// A name so long that one made by adding to it is too long for the file
// system: the temporary file must not depend on it.
const std::string kLongName = std::string(246, 'm') + ".dat";

const TKillCase kKillCases[] = {
    {"MenuFile", "menu.dat", Rounds()},
    {"LongFileName", kLongName, Rounds() / 3},
};

class SaveKilled : public testing::TestWithParam<TKillCase> {};

TEST_P(SaveKilled, LeavesTheOldTextOrTheNew) {
  const TTempDir dir;
  const fs::path file = dir.Path() / GetParam().fileName;
  const std::string start = SaverStartText();
  const std::string first = Saved(start, 0), second = Saved(first, 1);
  // The saver alternates between exactly these two texts once it has saved.
  ASSERT_EQ(Saved(second, 0), first);
  ASSERT_EQ(Saved(first, 1), second);
  ASSERT_NE(first.size(), second.size());
  WriteBytes(file, start);

  std::mt19937 random(1);
  // Longer than a few saves, so the kill falls in every phase of one.
  std::uniform_int_distribution<int> delay(0, 20000);
  const int rounds = GetParam().rounds;
  for (int round = 0; round < rounds; ++round) {
    const std::uintmax_t before = SizeOf(file);
    TChild saver(kSaver, file);
    // Wait for the first completed save, then let it run a while longer. Each
    // save flushes the file to disk, which on a machine busy writing can stall
    // for many seconds: the patience only bounds a saver that never saves.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (SizeOf(file) == before) {
      ASSERT_LT(std::chrono::steady_clock::now(), patience) << "the saver never saved";
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    saver.Kill();

    const TFileContent content = ReadWholeFile(file);
    ASSERT_EQ(content.Status, TReadStatus::Ok) << "round " << round;
    ASSERT_TRUE(content.Bytes == first || content.Bytes == second)
        << "round " << round << ": the file holds " << content.Bytes.size()
        << " bytes that are neither the old text nor the new";
  }

  // A kill between making the temporary file and putting it in place leaves
  // it behind; it must bear a name of its own and stand in no later save's way.
  int leftovers = 0;
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    if (entry.path() == file) continue;
    ++leftovers;
    EXPECT_TRUE(IsTemporaryName(entry.path().filename())) << entry.path().filename();
  }
  WriteIniFile(SaverModel(1), TIniFile(file));
  EXPECT_EQ(ReadWholeFile(file).Bytes, second);
  std::cout << rounds << " kills, " << leftovers << " temporary files left behind\n";
}

INSTANTIATE_TEST_SUITE_P(MenuFile, SaveKilled, testing::ValuesIn(kKillCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
