#include "toolkit/dialogs.h"

#include "toolkit/systemdll.h"
#include "toolkit/text.h"

#include <commdlg.h>

#include <algorithm>

bool TOpenDialog::Execute(HWND owner) {
  // "description\0pattern\0...\0\0", the pairs in the order given.
  std::wstring filter;
  for (const TFileFilter& entry : Filter) {
    filter += Widen(entry.description);
    filter += L'\0';
    filter += Widen(entry.pattern);
    filter += L'\0';
  }
  filter += L'\0';
  std::wstring file(4096, L'\0');
  const std::wstring suggested = Widen(FileName);
  std::copy_n(suggested.begin(), std::min(suggested.size(), file.size() - 1), file.begin());
  const std::wstring title = Widen(Title);
  const std::wstring folder = InitialDir.native();

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = Filter.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = static_cast<DWORD>(std::max(FilterIndex, 1));
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  // The program's current folder must stay where start-up put it.
  dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                 OFN_NOCHANGEDIR | OFN_ENABLESIZING;
  const auto getOpenFileName =
      SystemFunction<BOOL(WINAPI*)(LPOPENFILENAMEW)>(L"comdlg32.dll", "GetOpenFileNameW");
  if (!getOpenFileName(&dialog)) return false;
  FileName = Narrow(file.c_str());
  FilterIndex = static_cast<int>(dialog.nFilterIndex);
  return true;
}
