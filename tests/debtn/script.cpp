#include "script.h"

#include "text.h"

#include <string_view>
#include <utility>

namespace {

// The script whose timer runs; thread timers carry no data of their own.
TScript* running = nullptr;

// About ten seconds of 20 ms ticks: a step that waits longer fails the test
// instead of hanging it.
constexpr int kPatience = 500;

BOOL CALLBACK FindStandardDialog(HWND window, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (std::wstring_view(name) == L"#32770" && IsWindowVisible(window) && IsWindowEnabled(window)) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

struct TCaptionSearch {
  const std::wstring* caption;
  HWND found;
};

BOOL CALLBACK FindCaption(HWND window, LPARAM search) {
  auto& s = *reinterpret_cast<TCaptionSearch*>(search);
  wchar_t text[64] = {};
  GetWindowTextW(window, text, 64);
  if (*s.caption == text) {
    s.found = window;
    return FALSE;
  }
  return TRUE;
}

// Closes whatever the script left open so that the test ends instead of
// hanging in a loop.
BOOL CALLBACK CloseLeftOver(HWND window, LPARAM) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

} // namespace

TScript::TScript() {
  running = this;
  timer_ = SetTimer(nullptr, 0, 20, Tick);
}

TScript::~TScript() {
  KillTimer(nullptr, timer_);
  running = nullptr;
}

TScript& TScript::Then(TStep step) {
  steps_.push_back(std::move(step));
  return *this;
}

TScript& TScript::Do(std::function<void()> action) {
  return Then([action = std::move(action)] {
    action();
    return true;
  });
}

void CALLBACK TScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (running) running->RunNext();
}

void TScript::RunNext() {
  if (steps_.empty()) {
    // A box that no step waited for (an error where none belongs) would
    // hold the form's loop for good: note it and close it.
    if (HWND box = StandardDialog()) {
      failure_ += "an unexpected box came up: " + Narrow(MessageText(box)) + "; ";
      PostMessageW(box, WM_CLOSE, 0, 0);
    }
    return;
  }
  // Taken off before it runs: a step that opens a loop of its own (an error
  // box, the file dialog) lets the next step run inside that loop.
  TStep step = std::move(steps_.front());
  steps_.pop_front();
  if (step()) {
    waited_ = 0;
    return;
  }
  if (++waited_ <= kPatience) {
    steps_.push_front(std::move(step));
    return;
  }
  failure_ += "a step waited for a window that never came up; ";
  steps_.clear();
  EnumThreadWindows(GetCurrentThreadId(), CloseLeftOver, 0);
}

HWND StandardDialog() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindStandardDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::wstring MessageText(HWND box) {
  wchar_t text[512] = {};
  GetDlgItemTextW(box, 0xFFFF, text, 512);
  return text;
}

void PressButton(HWND dialog, int id) {
  PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

void TypeText(HWND field, const std::wstring& text) {
  SendMessageW(field, EM_SETSEL, 0, -1);
  for (wchar_t c : text)
    SendMessageW(field, WM_CHAR, c, 1);
}

void EraseText(HWND field) {
  SendMessageW(field, EM_SETSEL, 0, -1);
  SendMessageW(field, WM_CHAR, VK_BACK, 1);
}

void PressKey(HWND control, UINT key) {
  SendMessageW(control, WM_KEYDOWN, key, 1);
  SendMessageW(control, WM_KEYUP, key, 0xC0000001);
}

void Click(HWND control) {
  SendMessageW(control, BM_CLICK, 0, 0);
}

void ChooseLine(HWND list, int line) {
  // A click on the line itself: the keyboard would pass the lines between.
  RECT item{}, client{};
  GetClientRect(list, &client);
  SendMessageW(list, LB_GETITEMRECT, line, reinterpret_cast<LPARAM>(&item));
  if (item.top < 0 || item.bottom > client.bottom) {
    SendMessageW(list, LB_SETTOPINDEX, line, 0);
    SendMessageW(list, LB_GETITEMRECT, line, reinterpret_cast<LPARAM>(&item));
  }
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(list, WM_LBUTTONUP, 0, at);
}

HWND RadioItem(HWND group, const std::wstring& caption) {
  TCaptionSearch search{&caption, nullptr};
  EnumChildWindows(group, FindCaption, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}
