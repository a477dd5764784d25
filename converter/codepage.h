// Conversion between code page 932 and the platform's wide or UTF-8 texts,
// never by best fit: a character is shown whole or written as an escape.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glyforge {

// The fixed messages: code page 932 holds every character of them.
#ifdef _WIN32
std::wstring WideFromCp932(std::string_view cp932);
#else
std::string Utf8FromCp932(std::string_view cp932);
#endif

// A file name in code page 932, as the name rules read it and as a code page
// 932 stream shows it. A character the code page cannot hold never becomes a
// look-alike ("?", "\" for "¥", "e" for "é"): it is written "<U+XXXX>" with
// its code point (at least four upper-case hex digits), and a byte that is no
// character at all "<0xNN>". Plain ASCII keeps the stream one encoding, and
// the name can be read back from it: a Windows name cannot hold "<", so there
// an escape is never taken for the name's own characters (a Linux name could
// hold the very text of one).
struct TCp932Name {
  std::string text;
  // What the name rules count: the code page 932 bytes of the characters it
  // holds, 2 for each character it cannot hold (as a double-byte character
  // takes), 1 for each byte that is no character.
  std::size_t bytes = 0;
};

// Writes the escape of a character or of a byte that is no character.
void AppendCharacterEscape(std::string& text, char32_t c);
void AppendByteEscape(std::string& text, unsigned char byte);

#ifdef _WIN32
TCp932Name Cp932Name(std::wstring_view wide);
#else
// A name in UTF-8; a byte that begins no UTF-8 character is no character.
TCp932Name Cp932NameFromUtf8(std::string_view utf8);
// A name whose bytes are taken as code page 932: they stay as they are, and
// each byte that begins no code page 932 character is escaped.
TCp932Name Cp932NameFromBytes(std::string_view bytes);
// A name for a UTF-8 stream: UTF-8 as it stands, each byte that begins no
// UTF-8 character escaped.
std::string Utf8Shown(std::string_view bytes);
#endif

} // namespace glyforge
