#include "runtime/libtext.h"

#include <cstddef>

std::string FormatLibraryText(const char* format, va_list values) {
  std::string text;
  if (format == nullptr) return text;
  for (const char* at = format; *at != '\0'; ++at) {
    if (*at != '%') {
      text += *at;
    } else if (at[1] == '%') {
      text += '%';
      ++at;
    } else if (at[1] == 's') {
      const char* value = va_arg(values, const char*);
      text += value != nullptr ? value : "(null)";
      ++at;
    } else if (at[1] == 'z' && at[2] == 'u') {
      // Digits last to first: no stream, no locale.
      std::size_t value = va_arg(values, std::size_t);
      char digits[24];
      char* end = digits + sizeof digits;
      char* first = end;
      do {
        *--first = static_cast<char>('0' + value % 10);
        value /= 10;
      } while (value != 0);
      text.append(first, end);
      at += 2;
    } else {
      text += '%';
    }
  }
  return text;
}
