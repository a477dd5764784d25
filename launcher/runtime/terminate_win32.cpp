// An exception never leaves a window procedure or the main routine, so the
// run-time's verbose end-of-program report (and the symbol demangler it
// carries, some 50 KB) is never wanted in the program: should it happen all
// the same, the program ends as that report would end it, without the text
// nobody sees. The tests keep the library's report, which names the fault.
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() {
  std::abort();
}
} // namespace __gnu_cxx
