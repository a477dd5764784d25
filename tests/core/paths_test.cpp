#include "core/paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/fileio.h"

namespace {

using std::filesystem::path;

#ifdef _WIN32
const path kExecutable = L"C:\\Disc\\VORNEL.EXE";
const std::wstring kFolder = L"C:\\Disc\\";
#else
const path kExecutable = "/disc/VORNEL.EXE";
const std::string kFolder = "/disc/";
#endif

TEST(MenuFilePath, WithoutArgumentTheExecutableWithDat) {
  EXPECT_EQ(MenuFilePath(kExecutable, std::nullopt).native(),
            kFolder + path("VORNEL.dat").native());
  EXPECT_EQ(ProgramFolder(kExecutable).native(), kFolder);
}

// The argument is appended as plain text even when it names a drive or starts with a backslash, so
// D:\other\menu.dat ends up behind C:\Disc\. The library's / operator would drop the folder for an
// absolute path on Windows. An empty argument gives the folder itself.
TEST(MenuFilePath, TheArgumentGoesBehindTheProgramFolderUnchanged) {
  const char* arguments[] = {"menu2.dat",  "sub\\menu2.dat", "D:\\other\\menu.dat",
                             "\\root.dat", "..\\up.dat",     ""};
  for (const char* argument : arguments) {
    EXPECT_EQ(MenuFilePath(kExecutable, path(argument)).native(), kFolder + path(argument).native())
        << argument;
  }
}

// The menu files of the UI language come first, the full tag before the
// language alone; an argument names the one file; a name that is no plain
// tag is ignored rather than put into a path.
TEST(MenuFileCandidates, TheUiLanguagesMenusComeBeforeTheProgramsOwn) {
  const auto names = [](const std::vector<TPath>& candidates) {
    std::vector<std::string> out;
    for (const TPath& c : candidates)
      out.push_back(path(c.native()).filename().string());
    return out;
  };
  using TNames = std::vector<std::string>;
  EXPECT_EQ(names(MenuFileCandidates(kExecutable, std::nullopt, "zh-TW")),
            (TNames{"VORNEL.zh-TW.dat", "VORNEL.zh.dat", "VORNEL.dat"}));
  EXPECT_EQ(names(MenuFileCandidates(kExecutable, std::nullopt, "sr-Latn-RS")),
            (TNames{"VORNEL.sr-Latn-RS.dat", "VORNEL.sr.dat", "VORNEL.dat"}));
  EXPECT_EQ(names(MenuFileCandidates(kExecutable, std::nullopt, "ja")),
            (TNames{"VORNEL.ja.dat", "VORNEL.dat"}));
  for (const char* odd : {"", "-x", "en/../../x", "en\\x", "en US", "en.US"})
    EXPECT_EQ(names(MenuFileCandidates(kExecutable, std::nullopt, odd)), TNames{"VORNEL.dat"})
        << odd;
  EXPECT_EQ(names(MenuFileCandidates(kExecutable, path("menu2.dat"), "en-US")),
            TNames{"menu2.dat"});
}

TEST(MenuFileCandidates, TheFirstThatIsAFileIsRead) {
  const std::vector<TPath> candidates = MenuFileCandidates(kExecutable, std::nullopt, "en-US");
  const auto present = [&](std::vector<std::uint32_t> attributes) {
    return FindMenuFile(candidates, [&](const TPath& file) {
      for (std::size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i] == file) return attributes[i];
      return kInvalidFileAttributes;
    });
  };
  constexpr std::uint32_t kNone = kInvalidFileAttributes, kFolderBit = 0x10;
  EXPECT_EQ(present({kNone, 0, 0}), candidates[1]);
  EXPECT_EQ(present({kFileAttributeReadOnly, 0, 0}), candidates[0]) << "read-only is still read";
  EXPECT_EQ(present({kFolderBit, kNone, 0}), candidates[2]) << "a folder is no menu file";
  EXPECT_EQ(present({kNone, kNone, kNone}), candidates[2]) << "none: the program's, missing";
}

TEST(ProgramRelative, ChosenFileInsideTheFolderIsStoredRelative) {
  struct TCase {
    const char* Full;
    const char* Folder;
    const char* Stored;
  };
  const TCase cases[] = {
      {"C:\\Disc\\back.bmp", "C:\\Disc\\", ".\\back.bmp"},
      {"c:\\disc\\pics\\back.bmp", "C:\\Disc\\", ".\\pics\\back.bmp"},
      {"C:\\DISC\\Back.BMP", "c:\\disc\\", ".\\Back.BMP"},
      {"C:\\Other\\back.bmp", "C:\\Disc\\", "C:\\Other\\back.bmp"},
      {"C:\\Disc2\\back.bmp", "C:\\Disc\\", "C:\\Disc2\\back.bmp"},
      {"C:\\Dis", "C:\\Disc\\", "C:\\Dis"},
      {"C:\\Disc\\", "C:\\Disc\\", ".\\"},
      // Japanese folders, whose Shift-JIS bytes once held a "\" ("表") or
      // letters ("ア" and "ヂ" differ in a byte like "A" and "a"), and other
      // letters: only ASCII letters are compared without case.
      {"C:\\表\\x.ico", "C:\\表\\", ".\\x.ico"},
      {"C:\\ヂ\\x.ico", "C:\\ア\\", "C:\\ヂ\\x.ico"},
      {"C:\\ア\\x.ico", "c:\\ア\\", ".\\x.ico"},
      {"C:\\à\\x.ico", "C:\\À\\", "C:\\à\\x.ico"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(MakeProgramRelative(c.Full, c.Folder), c.Stored) << c.Full;
  }
}

// What the browse button stores for a file chosen on another drive than the
// program's, or on a drive whose letter differs only in case.
TEST(BrowsedCommand, OtherDrivesStayFullLetterCaseIgnored) {
  struct TCase {
    const char* chosen;
    const char* stored;
  };
  const TCase cases[] = {
      {"D:\\Disc\\setup.exe", "D:\\Disc\\setup.exe"},
      {"D:\\setup.exe", "D:\\setup.exe"},
      {"\\\\server\\Disc\\setup.exe", "\\\\server\\Disc\\setup.exe"},
      {"c:\\Disc\\setup.exe", ".\\setup.exe"},
      {"C:\\Disc\\tools\\x\\setup.exe", ".\\tools\\x\\setup.exe"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(MakeProgramRelative(c.chosen, "C:\\Disc\\"), c.stored) << c.chosen;
}

// Only the exact start ".\" marks a relative path, so "./back.bmp" and "back.bmp" are returned as
// they are. The mark is kept when the folder is put in front, giving C:\Disc\.\back.bmp.
TEST(ProgramRelative, ResolvingPrefixesTheWholePath) {
  const TPath folder = ProgramFolder(kExecutable);
  EXPECT_TRUE(IsProgramRelative(".\\back.bmp"));
  EXPECT_FALSE(IsProgramRelative("./back.bmp"));
  EXPECT_FALSE(IsProgramRelative("back.bmp"));
  EXPECT_FALSE(IsProgramRelative("."));
  EXPECT_EQ(ResolveProgramRelative(".\\back.bmp", folder).native(),
            kFolder + path(".\\back.bmp").native());
  EXPECT_EQ(ResolveProgramRelative("D:\\pics\\back.bmp", folder).native(),
            path("D:\\pics\\back.bmp").native());
  EXPECT_EQ(ResolveProgramRelative("back.bmp", folder), path("back.bmp"));
}

TEST(ProgramRelative, TargetsAndFoldersAreNamedWithoutTheDot) {
  const TPath folder = ProgramFolder(kExecutable);
  const std::string text = PathToText(folder);
  const struct {
    const char* stored;
    std::string named;
  } cases[] = {
      {".\\setup\\x64\\setup.exe", text + "setup\\x64\\setup.exe"},
      {".\\", text},
      {".\\資料", text + "資料"},
      {"D:\\tools", "D:\\tools"},
      {"tools", "tools"},
      {"notepad.exe", "notepad.exe"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PathToText(ProgramPath(c.stored, folder)), c.named) << c.stored;
}

TEST(ProgramRelative, JapaneseStoredPathsKeepTheirCharacters) {
  // On Windows the UTF-8 text must come out as the wide characters whatever
  // the system's ANSI code page.
  const std::string stored = ".\\表紙.bmp";
  const TPath resolved = ResolveProgramRelative(stored, ProgramFolder(kExecutable));
#ifdef _WIN32
  EXPECT_EQ(resolved.native(), L"C:\\Disc\\.\\\u8868\u7d19.bmp");
#endif
  EXPECT_EQ(PathToText(resolved), PathToText(ProgramFolder(kExecutable)) + stored);
}

} // namespace

// The programs' own path type does what the library's path does for every
// operation the programs use.
TEST(PathType, AgreesWithTheLibrarysPath) {
  const char* cases[] = {"/disc/VORNEL.EXE",
                         "/disc/",
                         "VORNEL",
                         "a/b.c.d",
                         "a/.profile",
                         "a/..",
                         "a/.",
                         "",
                         "x.",
                         "/",
#ifdef _WIN32
                         "C:\\Disc\\menu.dat",
                         "C:menu.dat",
                         "C:/a\\b.txt",
                         "\\\\host\\share\\f.ico"
#endif
  };
  for (const char* text : cases) {
    const path expected(text);
    const TPath actual(expected.native());
    path folder = expected;
    folder.remove_filename();
    EXPECT_EQ(actual.Folder().native(), folder.native()) << text;
    EXPECT_EQ(actual.Name(), expected.filename().native()) << text;
    path replaced = expected;
    replaced.replace_extension(".dat");
    EXPECT_EQ(actual.WithExtension(path(".dat").native()).native(), replaced.native()) << text;
    EXPECT_EQ((actual / path("n.bmp").native()).native(), (expected / "n.bmp").native()) << text;
  }
}
