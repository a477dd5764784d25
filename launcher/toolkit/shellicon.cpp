#include "toolkit/shellicon.h"

#include "toolkit/systemdll.h"

#include <shellapi.h>

namespace {

using TGetFileInfo = DWORD_PTR(WINAPI*)(LPCWSTR, DWORD, SHFILEINFOW*, UINT, UINT);

// Asks the shell about the target; for a missing one about its type alone.
// False when it knows nothing, or when shell32 cannot be had.
bool AskShell(const TPath& target, bool exists, UINT flags, SHFILEINFOW& info) noexcept {
  try {
    const auto getInfo = SystemFunction<TGetFileInfo>(L"shell32.dll", "SHGetFileInfoW");
    if (!exists) flags |= SHGFI_USEFILEATTRIBUTES;
    return getInfo(target.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof info, flags) != 0;
  } catch (const std::exception&) {
    return false;
  }
}

// The image of that size of icon `index` in a program, library or icon file.
TIconHandle Extract(const wchar_t* file, int index, int size) {
  HICON icon = nullptr;
  UINT id = 0;
  if (PrivateExtractIconsW(file, index, size, size, &icon, &id, 1, 0) != 1) return nullptr;
  return TIconHandle(icon);
}

bool Exists(const TPath& target) noexcept {
  return GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

TIconHandle ShellIconSized(const TPath& target, int size) {
  if (target.empty()) return nullptr;
  // A program or an icon file shows its own first icon, as the shell shows
  // it; a document the icon its type names.
  const bool exists = Exists(target);
  if (exists)
    if (TIconHandle own = Extract(target.c_str(), 0, size)) return own;
  SHFILEINFOW info{};
  if (!AskShell(target, exists, SHGFI_ICONLOCATION, info) || info.szDisplayName[0] == L'\0')
    return nullptr;
  return Extract(info.szDisplayName, info.iIcon, size);
}

TIconHandle ShellIcon(const TPath& target) {
  if (TIconHandle icon = ShellIconSized(target, GetSystemMetrics(SM_CXICON))) return icon;
  SHFILEINFOW info{};
  if (target.empty() || !AskShell(target, Exists(target), SHGFI_ICON | SHGFI_LARGEICON, info))
    return nullptr;
  return TIconHandle(info.hIcon);
}
