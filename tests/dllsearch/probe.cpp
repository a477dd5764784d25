// The control of the DLL search test: a program without the search limit that
// loads each DLL named on its command line by its bare name, the way system
// DLLs load others on demand. A DLL planted beside it is what it gets.
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
  for (int i = 1; i < argc; ++i)
    if (const HMODULE module = LoadLibraryW(argv[i])) FreeLibrary(module);
  return 0;
}
