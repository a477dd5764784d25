// Inside the toolkit: the window procedure of its own classes, the subclass
// procedure of the system controls it wraps, and the one dispatch function
// both use.
#pragma once

#include <windows.h>
#include <string>

class TControl;

inline constexpr UINT_PTR kSubclassId = 0x566E;
// Marks a system control the toolkit wraps and names its object.
inline constexpr const wchar_t* kControlProperty = L"VornelControl";

LRESULT CALLBACK ToolkitWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ToolkitSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR data);

// Registers a window class of the toolkit's once (forms, panels, pictures).
void RegisterToolkitClass(const std::wstring& name);
