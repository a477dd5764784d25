// Drives modal windows from inside their own loops. A thread timer ticks in
// every message loop of the thread (a form's, a message box's, a common
// dialog's) and runs the script's next step; a step that waits for a window
// returns false until the window is up. Whatever goes wrong ends the loops
// instead of hanging the test: a step that waits too long, a box no step
// expected, a window the last step left open.
#pragma once

#include "toolkit/forms.h"

#include <windows.h>

#include <deque>
#include <functional>
#include <string>

class TModalScript {
public:
  // Runs once the window it needs is up; false while it is not.
  using TStep = std::function<bool()>;
  // Finds the window a step acts on; null while it is not up yet.
  using TFinder = std::function<HWND()>;
  using TAction = std::function<void(HWND)>;

  TModalScript();
  // A script of one step.
  explicit TModalScript(TStep step);
  TModalScript(const TModalScript&) = delete;
  TModalScript& operator=(const TModalScript&) = delete;
  ~TModalScript();

  TModalScript& Then(TStep step);
  TModalScript& Then(TFinder find, TAction act);
  // A step that acts at once.
  TModalScript& Do(std::function<void()> action);
  // A step that acts once `form` is shown in its modal loop.
  TModalScript& WhenShown(const TForm& form, std::function<void()> action);

  // Every step ran and nothing unexpected came up; steps left over mean a
  // window the test waited for never did.
  bool Finished() const noexcept { return steps_.empty() && failure_.empty(); }
  const std::string& Failure() const noexcept { return failure_; }

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void RunNext();
  void Fail(const std::string& what);

  std::deque<TStep> steps_;
  UINT_PTR timer_ = 0;
  // A script made while another is alive takes over until it ends.
  TModalScript* previous_ = nullptr;
  int waited_ = 0;
  int idle_ = 0;
  bool closing_ = false;
  std::string failure_;
};

// Shows `form` modally and runs `action` once it is on the screen. A form
// that is still open a second later is ended with kGaveUp, so a key that
// fails to close it fails the test instead of hanging it.
inline constexpr TModalResult kGaveUp = -1;
TModalResult ShowModalAnd(TForm& form, std::function<void()> action);

// A visible top-level window of this thread with the given class, or null;
// with `enabledOnly`, one that also takes input.
HWND FindThreadWindow(const wchar_t* className, bool enabledOnly = false);
// A top-level window of this thread with the given class that `accept`
// takes, or null.
HWND FindThreadWindow(const wchar_t* className, const std::function<bool(HWND)>& accept);
// The visible, enabled standard dialog of this thread (a message box, a
// chooser or the file dialog), or null.
HWND StandardDialog();
// A message box's message.
std::wstring MessageText(HWND box);

// What a user does to a dialog's controls.
void Click(HWND button);           // a button's click, at once
void Press(HWND button);           // a button's click once the running step has returned
void PressId(HWND dialog, int id); // the same, for the dialog's control with this ID
void ClickAt(HWND control);        // the left mouse button, pressed and released at its middle
// The right mouse button released near the top-left corner of `target`: the
// system turns it into the context-menu request that reaches the form.
void RightClick(HWND target);
void SendKey(HWND control, UINT key);                // a key straight to the control, at once
void PostKey(HWND control, UINT key);                // a key through the thread's loop, as typed
void TypeText(HWND field, const std::wstring& text); // replaces the whole text, key by key
void EraseText(HWND field);                          // selects everything and deletes it
// Chooses a list line (0-based) with a mouse click, as a user would.
void ChooseLine(HWND list, int line);
// The child of `parent` (a radio group's button, say) with this caption.
HWND ChildWithText(HWND parent, const std::wstring& caption);
