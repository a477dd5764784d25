// What the tests read from forms the way the system sees them.
#pragma once

#include "toolkit/forms.h"
#include "toolkit/pages.h"

#include <windows.h>

#include <string>
#include <vector>

// Every window Tab reaches from `start`, once round, start included.
std::vector<HWND> TabCycle(const TForm& form, HWND start);

// The text of a page control's tab as the control holds it.
std::wstring TabText(TPageControl& pages, int index);

// The width in pixels of a window's text in the font the window draws with.
int ShownTextWidth(HWND window);
// The width a window has for its text on one line: its inside, less an edit
// field's margins.
int TextRoom(HWND window);
