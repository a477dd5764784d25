// Drives a modal form from inside its own loop: a thread timer ticks in the
// form's nested message loop and runs the test's action once the form shows.
#pragma once

#include "toolkit/pages.h"
#include "toolkit/toolkit.h"

#include <functional>
#include <string>
#include <vector>

class TInsideModal {
public:
  // The action must end the form (a click on OK or Cancel, Enter or Esc).
  TInsideModal(TForm& form, std::function<void()> action);
  TInsideModal(const TInsideModal&) = delete;
  TInsideModal& operator=(const TInsideModal&) = delete;
  ~TInsideModal();

  bool Ran() const noexcept { return ran_; }

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);

  TForm& form_;
  std::function<void()> action_;
  UINT_PTR timer_ = 0;
  bool ran_ = false;
  int waited_ = 0;
};

// What a user does.
void ClickAt(HWND control);            // the left mouse button, pressed and released at its middle
void PressKey(HWND control, UINT key); // through the application's loop, as typed
// Removes what closed windows left in the queue.
void PumpMessages();

// Every window Tab reaches from `start`, once round, start included.
std::vector<HWND> TabCycle(const TForm& form, HWND start);

// The text of a page control's tab as the control holds it.
std::wstring TabText(const TPageControl& pages, int index);
