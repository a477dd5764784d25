/*
 * Turns a failed system call into an exception.
 */
#include "toolkit/errors.h"

#include "toolkit/text.h"

#include <windows.h>

void ThrowLastError(const std::string& what) {
  // Read before any string work, which could overwrite the thread's last error.
  const DWORD code = GetLastError();
  std::string message = what;
  const std::string system = SystemErrorText(code);
  if (!system.empty()) message += ": " + system;
  throw EToolkitError(message);
}
