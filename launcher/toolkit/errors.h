// The toolkit's own error: a message text in code page 932.
#pragma once

#include <stdexcept>
#include <string>

class EToolkitError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Throws EToolkitError with `what` followed by the system's text for the
// calling thread's last error.
[[noreturn]] void ThrowLastError(const std::string& what);
