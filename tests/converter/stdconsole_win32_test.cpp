// The program's console output on Windows: on a console the texts arrive as
// the Japanese characters whatever the console's code page; redirected, as the
// code page 932 bytes.
#include "bitmapbuilder.h"
#include "glyforge.h"
#include "messages.h"
#include "stdconsole.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace glyforge {
namespace {

// Points standard output at a handle for one test.
class TStdOutputSwap {
public:
  // The standard output handle is one per process. The initializer runs before the body, so saved_
  // holds the old handle when the new one goes in. Neither handle is closed here: the caller keeps
  // h open until the swap has gone out of scope.
  explicit TStdOutputSwap(HANDLE h) : saved_(GetStdHandle(STD_OUTPUT_HANDLE)) {
    SetStdHandle(STD_OUTPUT_HANDLE, h);
  }
  ~TStdOutputSwap() { SetStdHandle(STD_OUTPUT_HANDLE, saved_); }

private:
  HANDLE saved_;
};

// Reads up to 80 cells from the left edge of the row and cuts off the blanks that fill the rest of
// it.
std::wstring ScreenRow(HANDLE screen, SHORT row) {
  wchar_t cells[80] = {};
  DWORD read = 0;
  ReadConsoleOutputCharacterW(screen, cells, 80, {0, row}, &read);
  std::wstring text(cells, read);
  // On a blank row nothing is found, and npos + 1 wraps to 0, so the whole text is erased and the
  // row reads as empty.
  text.erase(text.find_last_not_of(L' ') + 1);
  return text;
}

TEST(StdConsole, ConsoleShowsTheCharactersUnderAnyCodePage) {
  // A process has at most one console, and AllocConsole fails while one is attached.
  FreeConsole();
  ASSERT_TRUE(AllocConsole());
  // A code page that holds no Japanese: the texts must not pass through it.
  SetConsoleOutputCP(1252);
  // CONOUT$ names the console's screen buffer even when standard output is redirected. Read access
  // is needed too, because the test reads the cells back.
  HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(screen, INVALID_HANDLE_VALUE);
  {
    // The swap comes before the console object, so the object finds the new handle whether it
    // looks it up when made or on writing. The block ends before the checks, so their output goes
    // to the former handle again.
    TStdOutputSwap swap(screen);
    TStdConsole console;
    console.WriteLine(MessageText(TMessage::ProgramName));
    console.WriteLine(MessageText(TMessage::CannotOpenInput));
  }
  CONSOLE_SCREEN_BUFFER_INFO info{};
  ASSERT_TRUE(GetConsoleScreenBufferInfo(screen, &info));
  // A new console starts at row 0, so two lines leave the cursor on row 2. A text that wrapped or
  // lacked its line end would leave it elsewhere.
  EXPECT_EQ(info.dwCursorPosition.Y, 2) << "one line each";
  EXPECT_EQ(ScreenRow(screen, 0), L"GLYFORGE.EXE");
  EXPECT_EQ(ScreenRow(screen, 1), L"入力ファイルを開けません.");
  CloseHandle(screen);
  FreeConsole();
}

TEST(StdConsole, RedirectedOutputGetsCodePage932Bytes) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "glyforge-stdout.txt";
  // Share mode 0 keeps the file from being opened a second time, so it is read back only after
  // CloseHandle.
  HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  {
    TStdOutputSwap swap(h);
    TStdConsole console;
    console.WriteLine(MessageText(TMessage::Written));
    // An empty text still writes its line end, which is the second "\r\n" expected below.
    console.WriteLine("");
  }
  CloseHandle(h);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(bytes, std::string(MessageText(TMessage::Written)) + "\r\n\r\n");
  EXPECT_EQ(bytes.substr(0, 2), "\x8F\x91"); // "書" in code page 932
  // Windows does not remove a file that the stream still holds open.
  in.close();
  std::filesystem::remove(file);
}

// Names code page 932 cannot hold, converted in a folder of their own.
class OutsideNames : public ::testing::Test {
protected:
  struct TCase {
    std::wstring bitmap;
    std::wstring icon;
    std::string cp932; // the names line as a redirected output gets it
  };
  // Each cp932 line ends in a space after the icon's name. The redirected output must contain it;
  // on the screen ScreenRow trims it away, so the console test compares without it.
  static inline const TCase kCases[] = {
      {L"café✓.bmp", L"café✓.ICO", "caf<U+00E9><U+2713>.bmp -> caf<U+00E9><U+2713>.ICO "},
      {L"그림.bmp", L"그림.ICO", "<U+ADF8><U+B9BC>.bmp -> <U+ADF8><U+B9BC>.ICO "},
      {L"a¥b.bmp", L"a¥b.ICO", "a<U+00A5>b.bmp -> a<U+00A5>b.ICO "},
      {L"ロゴ✓.Bmp", L"ロゴ✓.ICO", "\x83\x8D\x83\x53<U+2713>.Bmp -> \x83\x8D\x83\x53<U+2713>.ICO "},
  };

  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / "glyforge-names";
    // Clears what an interrupted run may have left, so an icon found later was made by this run.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    saved_ = std::filesystem::current_path();
    // The program takes the name as typed, relative to the current folder.
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    // The folder must be left first: Windows does not remove the current folder of a running
    // process.
    std::filesystem::current_path(saved_);
    std::filesystem::remove_all(dir_);
  }
  // The name is relative, so the file lands in dir_. The temporary stream closes at the end of the
  // statement, and the bitmap is complete before Convert reads it.
  static void PutBitmap(const std::wstring& name) {
    const test::TBytes bitmap =
        test::MakeBitmap({.width = 4, .height = 2, .bits = 24}, test::TestPixels(4, 2, 24));
    std::ofstream(std::filesystem::path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bitmap.data()),
               static_cast<std::streamsize>(bitmap.size()));
  }
  // Runs the program on the name with standard output at h.
  static int Convert(const std::wstring& name, HANDLE h) {
    TStdOutputSwap swap(h);
    TStdConsole console;
    const TArgument arguments[] = {MakeArgument(name.c_str())};
    return RunGlyforge(arguments, console);
  }

  std::filesystem::path dir_;
  std::filesystem::path saved_;
};

TEST_F(OutsideNames, ConsoleShowsThemWhole) {
  FreeConsole();
  ASSERT_TRUE(AllocConsole());
  SetConsoleOutputCP(1252);
  HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(screen, INVALID_HANDLE_VALUE);
  SHORT row = 0;
  for (const TCase& c : kCases) {
    PutBitmap(c.bitmap);
    EXPECT_EQ(Convert(c.bitmap, screen), 0);
    EXPECT_EQ(ScreenRow(screen, row + 2), c.bitmap + L" -> " + c.icon);
    EXPECT_EQ(ScreenRow(screen, row + 4), L"書き出しに成功しました.");
    EXPECT_TRUE(std::filesystem::exists(c.icon));
    row += 5;
  }
  CloseHandle(screen);
  FreeConsole();
}

TEST_F(OutsideNames, RedirectedOutputKeepsCodePage932AndWritesEscapes) {
  const std::string eol = "\r\n";
  const std::string banner = std::string(MessageText(TMessage::ProgramName)) + eol +
                             std::string(MessageText(TMessage::Copyright)) + eol;
  for (const TCase& c : kCases) {
    PutBitmap(c.bitmap);
    // CREATE_ALWAYS empties the file of the case before, so the bytes compared belong to one run.
    HANDLE h = CreateFileW(L"out.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Convert(c.bitmap, h), 0);
    CloseHandle(h);
    // Binary mode keeps "\r\n" as two characters; text mode would turn it into "\n" and the
    // comparison would fail.
    std::ifstream in("out.txt", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(bytes,
              banner + c.cp932 + eol + eol + std::string(MessageText(TMessage::Written)) + eol);
    EXPECT_TRUE(std::filesystem::exists(c.icon));
  }
}

} // namespace
} // namespace glyforge
