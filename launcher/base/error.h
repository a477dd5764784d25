// The programs' own error: a UTF-8 message text. Not the library's
// runtime_error, whose copy-on-write message string brings a second whole
// string implementation into the Windows programs.
#pragma once

#include <exception>
#include <memory>
#include <string>

class TError : public std::exception {
public:
  explicit TError(std::string message)
      : message_(std::make_shared<const std::string>(std::move(message))) {}
  const char* what() const noexcept override { return message_->c_str(); }

private:
  // Shared, so that copying the error (as throwing may) never fails.
  std::shared_ptr<const std::string> message_;
};
