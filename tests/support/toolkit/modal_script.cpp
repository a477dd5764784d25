/*
 * Drives modal windows from within their own message loops. A thread timer ticks every 20 ms, and
 * each tick tries the front step of the newest script; a step that returns false is tried again,
 * and one that runs out of patience clears the queue and turns the script to closing windows. The
 * running script is kept in one global pointer, so scripts nest and have to end in the reverse
 * order of their start. The helpers below find windows of the thread and send or post input to
 * them.
 */
#include "modal_script.h"

#include "toolkit/forms.h"
#include "toolkit/text.h"

#include <string_view>
#include <utility>

namespace {

// The script that runs; thread timers carry no data of their own.
TModalScript* current = nullptr;

// About ten seconds of 20 ms ticks for a window to come up, two for a window
// to close after the last step.
constexpr int kPatience = 500;
constexpr int kLeftOpen = 100;

struct TFindWindow {
  const wchar_t* className;
  const std::function<bool(HWND)>* accept;
  HWND found;
};

BOOL CALLBACK FindProc(HWND window, LPARAM data) {
  auto* find = reinterpret_cast<TFindWindow*>(data);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (std::wstring_view(name) == find->className && (*find->accept)(window)) {
    find->found = window;
    // Stops the enumeration, so the first match wins.
    return FALSE;
  }
  return TRUE;
}

struct TTextSearch {
  const std::wstring* text;
  HWND found;
};

BOOL CALLBACK FindText(HWND window, LPARAM search) {
  auto& s = *reinterpret_cast<TTextSearch*>(search);
  // The buffer holds 63 characters and the terminator, so a longer caption is cut and cannot equal
  // the full text searched for.
  wchar_t text[64] = {};
  GetWindowTextW(window, text, 64);
  if (*s.text == text) {
    s.found = window;
    return FALSE;
  }
  return TRUE;
}

// Closes what takes input: the topmost modal window first, the one under it
// on a later tick once it is enabled again.
BOOL CALLBACK CloseOpen(HWND window, LPARAM) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

} // namespace

TModalScript::TModalScript() : previous_(current) {
  current = this;
  timer_ = SetTimer(nullptr, 0, 20, Tick);
}

TModalScript::TModalScript(TStep step) : TModalScript() {
  Then(std::move(step));
}

TModalScript::~TModalScript() {
  KillTimer(nullptr, timer_);
  if (current == this) current = previous_;
}

TModalScript& TModalScript::Then(TStep step) {
  steps_.push_back(std::move(step));
  return *this;
}

TModalScript& TModalScript::Then(TFinder find, TAction act) {
  return Then([find = std::move(find), act = std::move(act)] {
    HWND window = find();
    if (!window) return false;
    act(window);
    return true;
  });
}

TModalScript& TModalScript::Do(std::function<void()> action) {
  return Then([action = std::move(action)] {
    action();
    return true;
  });
}

TModalScript& TModalScript::WhenShown(const TForm& form, std::function<void()> action) {
  // The form is held by reference and must outlive the script. Both conditions matter: the action
  // waits until the form is visible and its modal state is set.
  return Then([&form, action = std::move(action)] {
    if (!form.Modal() || !form.Visible()) return false;
    action();
    return true;
  });
}

void CALLBACK TModalScript::Tick(HWND, UINT, UINT_PTR timer, DWORD) {
  // An outer script's timer keeps ticking while a nested one runs; comparing the timers makes
  // those ticks do nothing.
  if (current && current->timer_ == timer) current->RunNext();
}

// Failures add up, each ended by "; ". From here on the script runs no more steps, and each tick
// only asks open windows to close, so that the blocked modal loops can return to the test.
void TModalScript::Fail(const std::string& what) {
  failure_ += what + "; ";
  steps_.clear();
  closing_ = true;
}

void TModalScript::RunNext() {
  if (closing_) {
    EnumThreadWindows(GetCurrentThreadId(), CloseOpen, 0);
    return;
  }
  if (steps_.empty()) {
    // A box that no step waited for (an error where none belongs) would
    // hold the form's loop for good.
    if (HWND box = StandardDialog()) {
      failure_ += "an unexpected box came up: " + Narrow(MessageText(box)) + "; ";
      PostMessageW(box, WM_CLOSE, 0, 0);
    } else if (++idle_ > kLeftOpen) {
      Fail("a window stayed open after the last step");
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
  // A step gets 500 failed tries, about ten seconds, and the next one fails the script. It goes
  // back to the front, so later steps cannot overtake it.
  if (++waited_ <= kPatience) {
    steps_.push_front(std::move(step));
    return;
  }
  Fail("a step waited for a window that never came up");
}

// The script must exist before ShowModal, which blocks until the form closes. If the action leaves
// the form open, the second step gives up at its 50th tick, about a second later, and ends the
// loop with kGaveUp.
TModalResult ShowModalAnd(TForm& form, std::function<void()> action) {
  int ticks = 0;
  TModalScript script;
  script.WhenShown(form, std::move(action)).Then([&] {
    if (!IsWindowVisible(form.EnsureWindow())) return true;
    if (++ticks < 50) return false;
    form.SetModalResult(kGaveUp);
    return true;
  });
  return form.ShowModal();
}

HWND FindThreadWindow(const wchar_t* className, const std::function<bool(HWND)>& accept) {
  TFindWindow find{className, &accept, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), FindProc, reinterpret_cast<LPARAM>(&find));
  return find.found;
}

HWND FindThreadWindow(const wchar_t* className, bool enabledOnly) {
  return FindThreadWindow(className, [enabledOnly](HWND window) {
    return IsWindowVisible(window) && (!enabledOnly || IsWindowEnabled(window));
  });
}

HWND StandardDialog() {
  // Asking for an enabled window passes over a box that is disabled beneath another one.
  return FindThreadWindow(L"#32770", true);
}

std::wstring MessageText(HWND box) {
  wchar_t text[512] = {};
  GetDlgItemTextW(box, 0xFFFF, text, 512);
  return text;
}

void Click(HWND button) {
  // Returns only after the button has handled the click. If that opens a modal box, the call lasts
  // until the box closes; Press returns at once.
  SendMessageW(button, BM_CLICK, 0, 0);
}

void Press(HWND button) {
  PostMessageW(button, BM_CLICK, 0, 0);
}

void PressId(HWND dialog, int id) {
  Press(GetDlgItem(dialog, id));
}

void ClickAt(HWND control) {
  RECT rect{};
  GetClientRect(control, &rect);
  const LPARAM at = MAKELPARAM(rect.right / 2, rect.bottom / 2);
  SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(control, WM_LBUTTONUP, 0, at);
}

void RightClick(HWND target) {
  SendMessageW(target, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
  SendMessageW(target, WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
}

void SendKey(HWND control, UINT key) {
  // Sent keys go straight to the control and bypass the message loop. Use PostKey where the loop
  // itself has to see the key, as for dialog navigation.
  SendMessageW(control, WM_KEYDOWN, key, 1);
  SendMessageW(control, WM_KEYUP, key, 0xC0000001);
}

void PostKey(HWND control, UINT key) {
  PostMessageW(control, WM_KEYDOWN, key, 1);
  PostMessageW(control, WM_KEYUP, key, 0xC0000001);
}

void TypeText(HWND field, const std::wstring& text) {
  // Selecting everything makes the first character replace the old text. An empty `text` therefore
  // changes nothing; EraseText is the way to clear a field.
  SendMessageW(field, EM_SETSEL, 0, -1);
  for (wchar_t c : text)
    SendMessageW(field, WM_CHAR, c, 1);
}

void EraseText(HWND field) {
  SendMessageW(field, EM_SETSEL, 0, -1);
  SendMessageW(field, WM_CHAR, VK_BACK, 1);
}

void ChooseLine(HWND list, int line) {
  // A click on the line itself: the keyboard would pass the lines between.
  RECT item{}, client{};
  GetClientRect(list, &client);
  SendMessageW(list, LB_GETITEMRECT, line, reinterpret_cast<LPARAM>(&item));
  // A line outside the visible part cannot be clicked, so it is scrolled into view and its
  // rectangle read again, since scrolling moved it.
  if (item.top < 0 || item.bottom > client.bottom) {
    SendMessageW(list, LB_SETTOPINDEX, line, 0);
    SendMessageW(list, LB_GETITEMRECT, line, reinterpret_cast<LPARAM>(&item));
  }
  const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
  SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(list, WM_LBUTTONUP, 0, at);
}

// Searches nested children too and returns null when no caption matches exactly.
HWND ChildWithText(HWND parent, const std::wstring& caption) {
  TTextSearch search{&caption, nullptr};
  EnumChildWindows(parent, FindText, reinterpret_cast<LPARAM>(&search));
  return search.found;
}
