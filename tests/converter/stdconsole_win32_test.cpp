// The program's console output on Windows: on a console the texts arrive as
// the Japanese characters whatever the console's code page; redirected, as the
// code page 932 bytes.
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
  explicit TStdOutputSwap(HANDLE h) : saved_(GetStdHandle(STD_OUTPUT_HANDLE)) {
    SetStdHandle(STD_OUTPUT_HANDLE, h);
  }
  ~TStdOutputSwap() { SetStdHandle(STD_OUTPUT_HANDLE, saved_); }

private:
  HANDLE saved_;
};

std::wstring ScreenRow(HANDLE screen, SHORT row) {
  wchar_t cells[80] = {};
  DWORD read = 0;
  ReadConsoleOutputCharacterW(screen, cells, 80, {0, row}, &read);
  std::wstring text(cells, read);
  text.erase(text.find_last_not_of(L' ') + 1);
  return text;
}

TEST(StdConsole, ConsoleShowsTheCharactersUnderAnyCodePage) {
  FreeConsole();
  ASSERT_TRUE(AllocConsole());
  // A code page that holds no Japanese: the texts must not pass through it.
  SetConsoleOutputCP(1252);
  HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(screen, INVALID_HANDLE_VALUE);
  {
    TStdOutputSwap swap(screen);
    TStdConsole console;
    console.WriteLine(MessageText(TMessage::ProgramName));
    console.WriteLine(MessageText(TMessage::CannotOpenInput));
  }
  CONSOLE_SCREEN_BUFFER_INFO info{};
  ASSERT_TRUE(GetConsoleScreenBufferInfo(screen, &info));
  EXPECT_EQ(info.dwCursorPosition.Y, 2) << "one line each";
  EXPECT_EQ(ScreenRow(screen, 0), L"GLYFORGE.EXE");
  EXPECT_EQ(ScreenRow(screen, 1), L"入力ファイルを開けません.");
  CloseHandle(screen);
  FreeConsole();
}

TEST(StdConsole, RedirectedOutputGetsCodePage932Bytes) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "glyforge-stdout.txt";
  HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  {
    TStdOutputSwap swap(h);
    TStdConsole console;
    console.WriteLine(MessageText(TMessage::Written));
    console.WriteLine("");
  }
  CloseHandle(h);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(bytes, std::string(MessageText(TMessage::Written)) + "\r\n\r\n");
  EXPECT_EQ(bytes.substr(0, 2), "\x8F\x91"); // "書" in code page 932
  in.close();
  std::filesystem::remove(file);
}

} // namespace
} // namespace glyforge
