// What the Windows tests share, inside the launcher's process and outside it:
// failures, texts, windows' texts and sizes, files and waiting.
#pragma once

#include "files.h"
#include "handle.h"

#include <windows.h>

#include "base/fileencoding.h"
#include "base/textcodec.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A scenario's check that did not hold; the test fails with it.
struct TFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Fails the scenario with `what` (ASCII or UTF-8) unless `condition` holds.
void Check(bool condition, const std::string& what);

// Texts through the launcher's own conversion: UTF-8 and UTF-16, and the
// Shift-JIS bytes of a menu file in that encoding (a character it cannot
// hold fails the test).
inline std::string Utf8(const std::wstring& text) {
  return Utf16ToUtf8(text);
}
inline std::wstring FromUtf8(std::string_view text) {
  return Utf8ToUtf16(text);
}
std::string Cp932(const std::wstring& text);
// The menu file's bytes of a UTF-8 text in the encoding, with its byte-order
// mark; a text that Shift-JIS cannot hold fails the test.
std::string MenuFileBytes(std::string_view text, TTextEncoding encoding);

// The user's UI language as a locale name, as the launcher asks for it
// ("ja-JP"). Under Wine it is the locale the process tree started with.
std::wstring UiLanguageName();

// The file of a loaded module; the running program's for null.
std::wstring ModulePath(HMODULE module = nullptr);

// A path handed over from the build, which writes Unix paths: "/a/b" becomes
// "Z:\a\b", the drive through which Wine shows the whole file system.
std::filesystem::path FromBuildPath(const std::wstring& arg);

void SetReadOnly(const std::filesystem::path& file, bool readOnly);
bool IsReadOnly(const std::filesystem::path& file);
// Whether two paths name the same file, as Windows compares names.
bool SamePath(const std::wstring& a, const std::wstring& b);
// Removes a folder tree, read-only files included.
void RemoveTree(const std::filesystem::path& folder);

// The lines of a text file; fails unless every line ends the same way (all
// CR LF or all LF) and the last one is ended too.
std::vector<std::string> ReadLines(const std::filesystem::path& file);

// A window's whole text.
std::wstring WindowText(HWND window);
// Width and height of a window's client area.
std::pair<long, long> ClientSize(HWND window);

// What the screen shows at a client point of a window.
COLORREF ScreenPixel(HWND window, int x, int y);
// What a window of this process has painted at its client point, whatever
// lies over it on the screen.
COLORREF ClientPixel(HWND window, int x, int y);

// A 24-bit Windows bitmap filled with one colour (0x00BBGGRR), and optionally
// a second colour in its middle half (from a quarter to three quarters of
// each side).
std::string BitmapBytes(int width, int height, COLORREF colour, COLORREF middle = CLR_INVALID);
// A Windows icon file with one square, opaque picture of one colour, of 24
// or 32 bits per pixel.
std::string IconBytes(int size, int bits, COLORREF colour);

// Polls `done` every 20 ms until it holds or `ms` milliseconds have passed.
template <class F> bool WaitUntil(F done, DWORD ms) {
  const ULONGLONG end = GetTickCount64() + ms;
  for (;;) {
    if (done()) return true;
    if (GetTickCount64() >= end) return false;
    Sleep(20);
  }
}
