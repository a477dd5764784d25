// System functions that only some of the program's uses need: looked up in
// their DLL when first called, so that the DLL, and the ones it brings with
// it, are not loaded at every start. The DLL comes from the system folder
// only, never from the program's own.
#pragma once

#include <windows.h>

// Throws EToolkitError when the DLL or the function is missing.
FARPROC SystemProcedure(const wchar_t* dll, const char* name);

template <class Function> Function SystemFunction(const wchar_t* dll, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(SystemProcedure(dll, name)));
}
