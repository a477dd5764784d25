// Pictures of dialogs for people to look at (scripts/shots), taken the way
// the screen shows them.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>

class TForm;

// Repaints `window` with its children and saves what the screen shows of it,
// frame included, as a 24-bit Windows bitmap file.
bool SaveWindowPicture(HWND window, const std::filesystem::path& file);

// Runs `open`, which shows `form` in its modal loop; inside the loop runs
// `prepare` (may be empty), lets the form draw, saves its picture to `file`
// and ends the form.
bool TakeFormPicture(TForm& form, const std::function<void()>& open, std::function<void()> prepare,
                     const std::filesystem::path& file);
