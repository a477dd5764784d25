// The C++ run-time's few ways of reporting a fault, replaced where the
// library's own would bring far more into the program than the fault needs.
#include "base/error.h"

#include <cstdlib>
#include <new>

// An exception never leaves a window procedure or the main routine, so the
// run-time's verbose end-of-program report (and the symbol demangler it
// carries, some 50 KB) is never wanted: should it happen all the same, the
// program ends as that report would end it, without the text nobody sees.
namespace __gnu_cxx {
void __verbose_terminate_handler() {
  std::abort();
}
} // namespace __gnu_cxx

// The containers' and strings' faults (a length beyond their maximum, a
// position beyond the end) are thrown as the library throws them, but as our
// own error: the library's error classes carry a second, copy-on-write string
// implementation of some 40 KB. They reach the same handlers, which catch
// std::exception and show its text.
namespace std {
void __throw_bad_alloc() {
  throw std::bad_alloc();
}
void __throw_bad_array_new_length() {
  throw std::bad_array_new_length();
}
void __throw_length_error(const char* what) {
  throw TError(what);
}
void __throw_logic_error(const char* what) {
  throw TError(what);
}
void __throw_out_of_range(const char* what) {
  throw TError(what);
}
// The text stays unformatted: it names the operation, which is what counts.
void __throw_out_of_range_fmt(const char* what, ...) {
  throw TError(what);
}
void __throw_invalid_argument(const char* what) {
  throw TError(what);
}
} // namespace std
