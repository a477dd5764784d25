// The toolkit's own error: a message text in code page 932.
#pragma once

#include "base/error.h"

#include <string>

class EToolkitError : public TError {
public:
  using TError::TError;
};

// Throws EToolkitError with `what` followed by the system's text for the
// calling thread's last error.
[[noreturn]] void ThrowLastError(const std::string& what);
