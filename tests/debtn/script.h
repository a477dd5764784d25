// Drives a modal form from inside its own loop: a thread timer ticks in every
// message loop of the thread (the form's, a message box's, the file dialog's)
// and runs the next step; a step that waits for a window returns false until
// the window is up.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>

class TScript {
public:
  using TStep = std::function<bool()>;

  TScript();
  TScript(const TScript&) = delete;
  TScript& operator=(const TScript&) = delete;
  ~TScript();

  TScript& Then(TStep step);
  // A step that acts at once.
  TScript& Do(std::function<void()> action);

  // Every step ran and nothing unexpected came up; steps left over mean a
  // window the test waited for never did.
  bool Finished() const noexcept { return steps_.empty() && failure_.empty(); }
  const std::string& Failure() const noexcept { return failure_; }

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void RunNext();

  std::deque<TStep> steps_;
  UINT_PTR timer_ = 0;
  int waited_ = 0;
  std::string failure_;
};

// The visible, enabled standard dialog of this thread (a message box or the
// file dialog), or null.
HWND StandardDialog();
// A message box's message.
std::wstring MessageText(HWND box);
// Ends a standard dialog as its button would, once the running step returns.
void PressButton(HWND dialog, int id);

// What a user does to the dialog's controls.
void TypeText(HWND field, const std::wstring& text); // replaces the whole text, key by key
void EraseText(HWND field);                          // selects everything and deletes it
void PressKey(HWND control, UINT key);
void Click(HWND control);
// Chooses a list line (0-based) with a mouse click, as a user would.
void ChooseLine(HWND list, int line);
// The radio button of a radio group's item with this caption.
HWND RadioItem(HWND group, const std::wstring& caption);

// Removes what closed windows left in the queue (a destroyed form posts
// messages that would reach the next test's loops).
void PumpMessages();
