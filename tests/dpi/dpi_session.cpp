/*
 * Takes one DPI from the environment and one from the screen, for comparing.
 */
#include "dpi_session.h"

#include <cstdlib>

int SessionDpi() {
  const char* asked = std::getenv("WINE_RUN_DPI");
  // Empty counts as unset; non-numeric text gives 0.
  return asked && *asked ? std::atoi(asked) : 96;
}

int ScreenDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}
