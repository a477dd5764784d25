// The one way the toolkit and the forms show a message box: UTF-8 texts,
// owned by the window given. Returns the button pressed (IDOK, IDYES...), or
// 0 when the box could not be shown.
#pragma once

#include <windows.h>

#include <string_view>

int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption,
                   UINT flags) noexcept;
