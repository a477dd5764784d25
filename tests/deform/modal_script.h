// Drives modal windows from inside their own loops: a thread timer fires in
// every message loop of the thread (the form's, a common dialog's, a message
// box's) and runs the script's next step once the window it waits for is up.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>

class TModalScript {
public:
  // Finds the window a step acts on; null while it is not up yet.
  using TFinder = std::function<HWND()>;
  using TAction = std::function<void(HWND)>;

  TModalScript();
  TModalScript(const TModalScript&) = delete;
  TModalScript& operator=(const TModalScript&) = delete;
  ~TModalScript();

  TModalScript& Then(TFinder find, TAction act);
  // Steps not yet run: a test that ends with steps left never saw a window
  // it expected.
  bool Finished() const noexcept { return steps_.empty(); }
  // A step that waited too long is dropped with its note, so that a test
  // fails instead of hanging.
  const std::string& Failure() const noexcept { return failure_; }

private:
  struct TStep {
    TFinder find;
    TAction act;
  };
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void RunNext();

  std::deque<TStep> steps_;
  UINT_PTR timer_ = 0;
  int waited_ = 0;
  std::string failure_;
};

// The visible, enabled standard dialog of this thread (a common dialog or a
// message box), or null.
HWND ActiveDialog();
// The text of a message box's message.
std::wstring MessageBoxText(HWND box);
// Presses a button the way a click does, after the current step has returned.
void Press(HWND button);
void PressId(HWND dialog, int id);
// Removes the messages left by closed windows (a destroyed main form posts
// WM_QUIT, which would end the next test's modal loop).
void PumpMessages();
