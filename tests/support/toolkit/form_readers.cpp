/*
 * Reads forms through the system: Tab order, tab captions, and the pixel widths that tell whether
 * a text fits its window. ShownTextWidth gives the room a text needs and TextRoom the room it has,
 * so the two can be compared directly.
 */
#include "form_readers.h"

#include <commctrl.h>

#include <algorithm>

std::vector<HWND> TabCycle(const TForm& form, HWND start) {
  std::vector<HWND> cycle{start};
  for (HWND next = GetNextDlgTabItem(form.Window(), start, FALSE); next && next != start;
       next = GetNextDlgTabItem(form.Window(), next, FALSE)) {
    // Ends a ring that never comes back to `start`.
    if (std::find(cycle.begin(), cycle.end(), next) != cycle.end()) break;
    cycle.push_back(next);
  }
  return cycle;
}

std::wstring TabText(TPageControl& pages, int index) {
  wchar_t text[520] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = 520;
  TabCtrl_GetItem(pages.EnsureWindow(), index, &item);
  return text;
}

int ShownTextWidth(HWND window) {
  const int length = GetWindowTextLengthW(window);
  // One extra character holds the terminator; the resize then cuts the string to what was really
  // copied.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  const HDC dc = GetDC(window);
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  // The window's font must leave the device context before that is released.
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return size.cx;
}

int TextRoom(HWND window) {
  RECT inside{};
  GetClientRect(window, &inside);
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (std::wstring_view(name) != L"Edit") return inside.right;
  const LRESULT margins = SendMessageW(window, EM_GETMARGINS, 0, 0);
  // The left margin is in the low word and the right one in the high word: a field 100 wide with
  // margins of 3 and 3 has room for 94.
  return inside.right - LOWORD(margins) - HIWORD(margins);
}
