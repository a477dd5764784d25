#include "codepage.h"

#include <cerrno>
#include <iconv.h>
#include <memory>

namespace glyforge {
namespace {

struct TIconvCloser {
  void operator()(iconv_t cd) const { iconv_close(cd); }
};

// Converts with iconv; a sequence it cannot convert becomes "?" and is
// skipped as one character (a UTF-8 lead byte takes its continuation bytes along).
std::string Convert(std::string_view text, const char* to, const char* from, bool fromUtf8) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  const std::unique_ptr<std::remove_pointer_t<iconv_t>, TIconvCloser> guard(cd);
  std::string result;
  std::string chunk(4 * text.size() + 16, '\0');
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  while (inLeft > 0) {
    char* out = chunk.data();
    std::size_t outLeft = chunk.size();
    const std::size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
    result.append(chunk.data(), chunk.size() - outLeft);
    if (r != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    result += '?';
    ++in;
    --inLeft;
    while (fromUtf8 && inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80) {
      ++in;
      --inLeft;
    }
  }
  return result;
}

} // namespace

std::string Utf8FromCp932(std::string_view cp932) {
  return Convert(cp932, "UTF-8", "CP932", false);
}

std::string Cp932FromUtf8(std::string_view utf8) {
  return Convert(utf8, "CP932", "UTF-8", true);
}

} // namespace glyforge
