// What the in-process tests share: a form built from rows, pumping, answering
// modal loops from a thread timer, files and pictures written on the fly.
#pragma once

#include "toolkit/toolkit.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Handles every waiting message through the program's own pump, and removes a
// quit request left by a closed main form, so one test's leftovers (a
// destroyed main form posts WM_QUIT) never reach the next test's modal loop.
void PumpMessages();

// Runs `step` from a thread timer every 20 ms, also inside modal loops
// (message boxes, pop-up menus, modal forms), until it returns true. The
// timer ends with the object.
class TTimerScript {
public:
  explicit TTimerScript(std::function<bool()> step);
  TTimerScript(const TTimerScript&) = delete;
  TTimerScript& operator=(const TTimerScript&) = delete;
  ~TTimerScript();
  bool Done() const noexcept;

private:
  UINT_PTR timer_;
};

// Shows `form` modally and runs `action` once it is on the screen. A form
// that is still open a second later is ended with kGaveUp, so a key that
// fails to close it fails the test instead of hanging it.
inline constexpr TModalResult kGaveUp = -1;
TModalResult ShowModalAnd(TForm& form, std::function<void()> action);

// A visible top-level window of this thread with the given class, or null.
HWND FindThreadWindow(const wchar_t* className);

std::wstring WindowText(HWND window);

// A fresh folder under the temporary folder, removed with the object.
class TTempFolder {
public:
  TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  ~TTempFolder();
  const std::filesystem::path& Path() const noexcept { return path_; }

private:
  std::filesystem::path path_;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes);
// A 24-bit Windows bitmap file filled with one colour (0x00BBGGRR), and
// optionally a second colour in its middle half (from a quarter to three
// quarters of each side).
void WriteBitmapFile(const std::filesystem::path& path, int width, int height, COLORREF color,
                     COLORREF middle = CLR_INVALID);
// A one-image 32 x 32 icon file filled with one opaque colour.
void WriteIconFile(const std::filesystem::path& path, COLORREF color);

// What a window shows on the screen now, copied after it has painted.
class TCapture {
public:
  explicit TCapture(const TControl& control);
  TCapture(const TCapture&) = delete;
  TCapture& operator=(const TCapture&) = delete;
  ~TCapture();
  COLORREF Pixel(int x, int y) const { return GetPixel(dc_, x, y); }

private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ old_;
};

// The colour of a pixel of an icon drawn on white.
COLORREF IconPixel(HICON icon, int x, int y);

inline constexpr TFormDesign kTestDesign{"TToolkitTestForm",
                                         "Test",
                                         100,
                                         100,
                                         435,
                                         226,
                                         bsSingle,
                                         poScreenCenter,
                                         clInfoBk,
                                         {"MS PGothic", -13, SHIFTJIS_CHARSET}};

// The smallest launcher-like form: two push buttons, created from rows.
struct TTwoButtonForm : TForm {
  TButton Button1;
  TButton Button2;
  TTwoButtonForm();
};
