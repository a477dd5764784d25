// The toolkit's own error: a message text in UTF-8, as every text inside.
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
