// The file-open dialog: the fields going in, Execute(), the fields coming
// back. The other common dialogs follow the same shape.
#pragma once

#include "base/path.h"

#include <windows.h>

#include <string>
#include <vector>

struct TFileFilter {
  std::string description; // "Bitmap files (*.bmp)"
  std::string pattern;     // "*.bmp", or several joined by ";"
};

struct TOpenDialog {
  std::string Title;
  std::vector<TFileFilter> Filter; // in the order offered
  int FilterIndex = 1;             // 1-based; the one selected at opening
  TPath InitialDir;
  // In: the name to suggest; out: the chosen file's full path.
  std::string FileName;

  // Runs the dialog over `owner`, which it disables while it is open (null:
  // no owner). True when a file was chosen; on cancel every field keeps its
  // value.
  bool Execute(HWND owner);
};
