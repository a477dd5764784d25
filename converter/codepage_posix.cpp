#include "codepage.h"

#include <cerrno>
#include <iconv.h>

namespace glyforge {
namespace {

// One iconv conversion, for a text at a time. A descriptor that cannot be had
// converts nothing, so every character outside ASCII is escaped rather than
// guessed.
class TIconv {
public:
  TIconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~TIconv() {
    if (Usable()) iconv_close(cd_);
  }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;

  // Converts all of text, or returns false.
  bool Convert(std::string_view text, std::string& result) {
    if (!Usable()) return false;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char chunk[64];
    result.clear();
    while (inLeft > 0) {
      char* out = chunk;
      std::size_t outLeft = sizeof chunk;
      const std::size_t r = iconv(cd_, &in, &inLeft, &out, &outLeft);
      result.append(chunk, sizeof chunk - outLeft);
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
  }

private:
  bool Usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

// The length of the UTF-8 character text begins with and its code point, or
// 0 when the first byte begins none: overlong forms (a "." hidden in two
// bytes), surrogates and anything past U+10FFFF are no characters.
std::size_t Utf8Character(std::string_view text, char32_t& c) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    c = lead;
    return 1;
  }
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (lead < 0xC2 || lead > 0xF4 || text.size() < length) return 0;
  c = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(i) & 0x3F);
  }
  if (c < kMinimum[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

} // namespace

// The fixed messages always convert.
std::string Utf8FromCp932(std::string_view cp932) {
  TIconv toUtf8("UTF-8", "CP932");
  std::string utf8;
  return toUtf8.Convert(cp932, utf8) ? utf8 : std::string(cp932);
}

TCp932Name Cp932NameFromUtf8(std::string_view utf8) {
  TIconv toCp932("CP932", "UTF-8");
  TIconv back("UTF-8", "CP932");
  TCp932Name name;
  std::string held;
  std::string again;
  while (!utf8.empty()) {
    char32_t c = 0;
    const std::size_t length = Utf8Character(utf8, c);
    if (length == 0) {
      AppendByteEscape(name.text, static_cast<unsigned char>(utf8.front()));
      name.bytes += 1;
      utf8.remove_prefix(1);
      continue;
    }
    const std::string_view character = utf8.substr(0, length);
    utf8.remove_prefix(length);
    // Held only if it comes back the same: glibc's table takes "¥" as "\"
    // and "〜" as "～" on the way in.
    if (toCp932.Convert(character, held) && back.Convert(held, again) && again == character) {
      name.text += held;
      name.bytes += held.size();
    } else {
      AppendCharacterEscape(name.text, c);
      name.bytes += 2;
    }
  }
  return name;
}

TCp932Name Cp932NameFromBytes(std::string_view bytes) {
  TIconv toUtf8("UTF-8", "CP932");
  TCp932Name name{std::string(), bytes.size()};
  std::string ignored;
  while (!bytes.empty()) {
    // A code page 932 character is one byte or a lead byte and a second one.
    std::size_t length = 1;
    if (!toUtf8.Convert(bytes.substr(0, 1), ignored))
      length = bytes.size() >= 2 && toUtf8.Convert(bytes.substr(0, 2), ignored) ? 2 : 0;
    if (length == 0) {
      AppendByteEscape(name.text, static_cast<unsigned char>(bytes.front()));
      length = 1;
    } else {
      name.text += bytes.substr(0, length);
    }
    bytes.remove_prefix(length);
  }
  return name;
}

std::string Utf8Shown(std::string_view bytes) {
  std::string shown;
  while (!bytes.empty()) {
    char32_t c = 0;
    std::size_t length = Utf8Character(bytes, c);
    if (length == 0) {
      AppendByteEscape(shown, static_cast<unsigned char>(bytes.front()));
      length = 1;
    } else {
      shown += bytes.substr(0, length);
    }
    bytes.remove_prefix(length);
  }
  return shown;
}

} // namespace glyforge
