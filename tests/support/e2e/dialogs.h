// The launcher's dialogs as another process finds them: its windows by
// class, their controls by class and text, and a field given a new text.
#pragma once

#include "session.h"

#include <string>

// The first visible window of the class that belongs to the launcher.
HWND WaitWindow(const TSession& session, const wchar_t* className);

// A control's text as the control itself holds it: asked of its window, as
// another process's edit field keeps its text to itself.
std::wstring ControlText(HWND control);

// The dialog's control of the class that shows the text, once it does: the
// dialog fills its fields as it shows.
HWND ChildShowing(HWND dialog, const wchar_t* className, const std::wstring& text);

// Opens the button settings dialog from the pop-up menu.
HWND OpenButtonDialog(const TSession& session);

// Gives a field a new text as typing would: the dialog hears the change.
void Type(HWND field, const std::wstring& text);
