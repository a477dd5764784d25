// Nothing in the converter throws on purpose, and nothing catches: only an
// allocation that fails could end the program through std::terminate. The
// run-time's verbose report of that end carries the symbol demangler and the
// C library's full printf (some 70 KB of the program); without it the program
// ends the way the report ends it, without the text.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() {
  std::abort();
}
} // namespace __gnu_cxx
