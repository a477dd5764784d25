// Every way the C++ library reports a fault by throwing, in one object: the
// library keeps all fifteen in one object of its own, so a program that
// replaced only some of them would get the library's object, and a clash at
// link time, from the first use of another (a bitset's to_ulong(), say).
// The linker map of every program that links this is checked for that
// object.
//
// The faults whose classes the library would throw with a message (a length
// beyond a container's maximum, a position beyond the end) are thrown as our
// own error: the library's error classes carry a second, copy-on-write string
// implementation of some 40 KB. They reach the same handlers, which catch
// std::exception and show its text.
#include "base/error.h"
#include "runtime/libtext.h"

#include <cstdarg>
#include <new>
#include <typeinfo>

namespace std {

void __throw_bad_exception() {
  throw std::bad_exception();
}
void __throw_bad_alloc() {
  throw std::bad_alloc();
}
void __throw_bad_array_new_length() {
  throw std::bad_array_new_length();
}
void __throw_bad_cast() {
  throw std::bad_cast();
}
void __throw_bad_typeid() {
  throw std::bad_typeid();
}
void __throw_logic_error(const char* what) {
  throw TError(what);
}
void __throw_domain_error(const char* what) {
  throw TError(what);
}
void __throw_invalid_argument(const char* what) {
  throw TError(what);
}
void __throw_length_error(const char* what) {
  throw TError(what);
}
void __throw_out_of_range(const char* what) {
  throw TError(what);
}
void __throw_out_of_range_fmt(const char* format, ...) {
  va_list values;
  va_start(values, format);
  std::string text = FormatLibraryText(format, values);
  va_end(values);
  throw TError(std::move(text));
}
void __throw_runtime_error(const char* what) {
  throw TError(what);
}
void __throw_range_error(const char* what) {
  throw TError(what);
}
void __throw_overflow_error(const char* what) {
  throw TError(what);
}
void __throw_underflow_error(const char* what) {
  throw TError(what);
}

} // namespace std
