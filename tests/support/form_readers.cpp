/*
 * Reads a form's Tab order and tab captions by asking the system.
 */
#include "form_readers.h"

#include <commctrl.h>

#include <algorithm>

std::vector<HWND> TabCycle(const TForm& form, HWND start) {
  std::vector<HWND> cycle{start};
  for (HWND next = GetNextDlgTabItem(form.Handle(), start, FALSE); next && next != start;
       next = GetNextDlgTabItem(form.Handle(), next, FALSE)) {
    // The walk can enter a ring that leaves out `start`, for instance when that is no tab stop;
    // without this check it would never end.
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
