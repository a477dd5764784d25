/*
 * Runs queued steps from a 20 ms thread timer while a modal window holds the thread in its own
 * message loop. Each tick asks the front step's finder for its window and, once there is one,
 * hands it to the step's action. The timer callback reaches the script through one shared pointer,
 * so only one script may exist at a time.
 */
#include "modal_script.h"

#include <string_view>

namespace {

// The script whose timer is running; thread timers carry no user data.
TModalScript* running = nullptr;

// About ten seconds of 20 ms ticks.
constexpr int kPatience = 500;

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (std::wstring_view(name) == L"#32770" && IsWindowVisible(window) && IsWindowEnabled(window)) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

} // namespace

TModalScript::TModalScript() {
  running = this;
  timer_ = SetTimer(nullptr, 0, 20, Tick);
}

TModalScript::~TModalScript() {
  KillTimer(nullptr, timer_);
  running = nullptr;
}

TModalScript& TModalScript::Then(TFinder find, TAction act) {
  steps_.push_back({std::move(find), std::move(act)});
  return *this;
}

void CALLBACK TModalScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (running) running->RunNext();
}

void TModalScript::RunNext() {
  if (!failure_.empty()) {
    // Closes whatever is still open so that the test ends and reports.
    if (HWND active = GetActiveWindow()) PostMessageW(active, WM_CLOSE, 0, 0);
    return;
  }
  if (steps_.empty()) return;
  HWND window = steps_.front().find();
  if (!window) {
    if (++waited_ > kPatience) {
      // Clearing the steps makes Finished() true, so a test has to look at Failure() as well to
      // notice a timeout.
      failure_ = "a scripted window never came up";
      steps_.clear();
    }
    return;
  }
  waited_ = 0;
  // Taken off the queue before it acts: an action may open another modal loop, whose ticks must
  // find the next step at the front.
  TStep step = std::move(steps_.front());
  steps_.pop_front();
  step.act(window);
}

HWND ActiveDialog() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::wstring MessageBoxText(HWND box) {
  wchar_t text[512] = {};
  GetDlgItemTextW(box, 0xFFFF, text, 512);
  return text;
}

void Press(HWND button) {
  PostMessageW(button, BM_CLICK, 0, 0);
}

void PressId(HWND dialog, int id) {
  Press(GetDlgItem(dialog, id));
}

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}
