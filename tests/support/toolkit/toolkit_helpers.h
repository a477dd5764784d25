// What the in-process tests share: a form built from rows, pumping, and
// pictures written on the fly.
#pragma once

#include "modal_script.h"
#include "win32.h"

#include "toolkit/toolkit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Handles the waiting messages through the program's own dispatch, and drops
// a quit request left by a closed main form, so one test's leftovers (a
// destroyed main form posts WM_QUIT) never reach the next test's modal loop.
void HandleWaitingMessages();
// The same a few times over, with a pause between, for what the handling
// posts in turn.
void PumpMessages();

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
  explicit TCapture(TControl& control);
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
  explicit TTwoButtonForm(const TForm* owner = nullptr);
};

// Runs a common dialog's Execute with the first of two shown forms as its
// owner while the second is the active window, and cancels the dialog; a
// failure unless the dialog was owned by the first form, kept it from input
// while open and gave it back afterwards.
testing::AssertionResult OwnedByTheWindowGiven(const std::function<bool(HWND owner)>& execute);
