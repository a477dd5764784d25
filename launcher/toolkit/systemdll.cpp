#include "toolkit/systemdll.h"

#include "toolkit/errors.h"
#include "toolkit/text.h"

FARPROC SystemProcedure(const wchar_t* dll, const char* name) {
  // Once loaded it stays for the rest of the run, as an imported DLL would.
  HMODULE module = GetModuleHandleW(dll);
  if (!module) module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!module && GetLastError() == ERROR_INVALID_PARAMETER) {
    // A Windows 7 without update KB2533623 lacks the flag: the full path.
    wchar_t path[2 * MAX_PATH];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    if (length > 0 && length < MAX_PATH && lstrlenW(dll) < MAX_PATH - 1) {
      path[length] = L'\\';
      lstrcpyW(path + length + 1, dll);
      module = LoadLibraryW(path);
    }
  }
  if (!module) ThrowLastError(Narrow(dll));
  const FARPROC procedure = GetProcAddress(module, name);
  if (!procedure) ThrowLastError(name);
  return procedure;
}
