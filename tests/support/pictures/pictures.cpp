#include "pictures.h"

#include "win32.h"

std::filesystem::path TestPicture(const wchar_t* name) {
  // The build writes a Unix path.
  const std::filesystem::path folder = FromBuildPath(L"" VORNEL_TEST_PICTURES);
  return folder / name;
}
