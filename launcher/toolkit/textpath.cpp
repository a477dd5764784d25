// Apart from the text conversions: building a path brings in the library's
// path machinery, which a program that only converts texts does without.
#include "toolkit/text.h"

TPath PathFromText(std::string_view text) {
  return Widen(text);
}
