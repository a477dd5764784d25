// The menu file's encodings, over the one conversion (textcodec): how a
// file's bytes tell theirs, the byte-order mark each begins a file with, what
// each can hold, how its units count, and a whole file's text to be shown.
// Data only: the names the messages give the encodings are the launcher's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/textcodec.h"

enum class TTextEncoding : unsigned char {
  ShiftJis, // no byte-order mark and not UTF-8: the system's old encoding
  Utf8,     // no byte-order mark, valid UTF-8 with a byte above $7F
  Utf8Bom,  // begins with EF BB BF
  Utf16Le,  // begins with FF FE
};

// How a menu file is read: by its byte-order mark; without one as UTF-8 when
// it is valid UTF-8 and holds a byte above $7F; any other file as Shift-JIS.
TTextEncoding DetectEncoding(std::string_view bytes);
// The byte-order mark the encoding begins a file with (may be empty).
std::string_view ByteOrderMark(TTextEncoding encoding);
bool IsUnicode(TTextEncoding encoding);

// A whole file's text as UTF-8, to be shown: read in its encoding
// (DetectEncoding) without its byte-order mark; bytes that are no character
// show as U+FFFD.
std::string DecodeFileText(std::string_view bytes);

// The first character of a UTF-8 text that the encoding cannot hold:
// Shift-JIS holds what Windows' table gives a place; UTF-8 holds everything
// but an unpaired surrogate; UTF-16 holds every unit.
std::optional<TRefusedChar> FindUnstorable(std::string_view text, TTextEncoding encoding);

// The longest start of the UTF-8 text, in whole characters, that takes at
// most `limit` units in the encoding: bytes in Shift-JIS, UTF-16 units in
// UTF-8 and UTF-16 (what a Windows program's buffer counts).
std::string_view CutToUnits(std::string_view text, TTextEncoding encoding, std::size_t limit);
