/*
 * Lets a test act while a modal form is open: a 20 ms thread timer, dispatched by the form's own
 * message loop, runs the action once the form is modal and visible. The free functions give input,
 * empty the queue and read the state of tabs. Set up the driver before opening the form, one at a
 * time, since the timer finds it through a single shared pointer.
 */
#include "modal.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace {

// A thread timer carries no data of its own: the one running driver.
TInsideModal* running = nullptr;

} // namespace

TInsideModal::TInsideModal(TForm& form, std::function<void()> action)
    : form_(form), action_(std::move(action)) {
  running = this;
  timer_ = SetTimer(nullptr, 0, 20, Tick);
}

TInsideModal::~TInsideModal() {
  KillTimer(nullptr, timer_);
  running = nullptr;
}

void CALLBACK TInsideModal::Tick(HWND, UINT, UINT_PTR, DWORD) {
  TInsideModal* self = running;
  if (!self || !self->form_.Modal() || !self->form_.Visible()) return;
  if (!self->ran_) {
    // Set before the call: messages dispatched inside the action may bring Tick in again.
    self->ran_ = true;
    self->action_();
  } else if (++self->waited_ > 100) {
    // The action left the form open: end it so the test reports instead of hanging.
    self->form_.SetModalResult(IDABORT);
  }
}

void ClickAt(HWND control) {
  RECT rect{};
  GetClientRect(control, &rect);
  const LPARAM at = MAKELPARAM(rect.right / 2, rect.bottom / 2);
  SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(control, WM_LBUTTONUP, 0, at);
}

void PressKey(HWND control, UINT key) {
  PostMessageW(control, WM_KEYDOWN, key, 1);
  PostMessageW(control, WM_KEYUP, key, 0xC0000001);
}

void PumpMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

std::vector<HWND> TabCycle(const TForm& form, HWND start) {
  std::vector<HWND> cycle{start};
  for (HWND next = GetNextDlgTabItem(form.Handle(), start, FALSE); next && next != start;
       next = GetNextDlgTabItem(form.Handle(), next, FALSE)) {
    // The walk may enter a ring that leaves out `start`; a repeated window ends it then.
    if (std::find(cycle.begin(), cycle.end(), next) != cycle.end()) break;
    cycle.push_back(next);
  }
  return cycle;
}

std::wstring TabText(const TPageControl& pages, int index) {
  wchar_t text[520] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = 520;
  TabCtrl_GetItem(pages.Handle(), index, &item);
  return text;
}
