// The screen's pixels per inch that a test of this folder runs at: the DPI
// that scripts/wine-run gave the session (WINE_RUN_DPI, 96 without it).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

// The DPI the session was asked for.
int SessionDpi();
// The DPI the system reports to this program.
int ScreenDpi();

// A test that runs only where the screen has the asked DPI: a session whose
// DPI did not take would otherwise pass the scaled checks at 96.
class DpiTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(ScreenDpi(), SessionDpi()) << "the session's DPI did not take";
  }
};

// A design length in the pixels of the session's DPI, as the toolkit rounds:
// an edge at design position v lies at round(v * dpi / 96).
inline int Scaled(int design) {
  return MulDiv(design, SessionDpi(), 96);
}
