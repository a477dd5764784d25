// Fuzzes the text conversion: any bytes through every decoder, which must
// never fail, and through the pairs that lose nothing, which must give the
// same bytes or units back. The same bytes as a menu file come back whole.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/fileencoding.h"
#include "base/textcodec.h"
#include "core/initext.h"
#include "fuzzsupport.h"

namespace {

constexpr TTextEncoding kEncodings[] = {TTextEncoding::ShiftJis, TTextEncoding::Utf8,
                                        TTextEncoding::Utf8Bom, TTextEncoding::Utf16Le};

bool HasReplacement(std::string_view text) {
  return text.find("\xEF\xBF\xBD") != std::string_view::npos;
}

// The units a text takes in the encoding: bytes of Shift-JIS, else UTF-16 units.
std::size_t Units(std::string_view text, TTextEncoding encoding) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = NextChar(text, pos);
    units += encoding == TTextEncoding::ShiftJis ? Cp932Width(c) : (c > 0xFFFF ? 2 : 1);
  }
  return units;
}

// A conversion to Shift-JIS either gives bytes that read as the text, or
// names a character of the text that NextChar finds where it says.
void CheckCp932Result(std::string_view text, const TCp932Result& result) {
  if (!result.Refused) {
    Require(Cp932ToUtf8(result.Bytes) == text, "Shift-JIS bytes read as another text");
    return;
  }
  Require(result.Bytes.empty(), "a refused text gave bytes");
  std::size_t pos = result.Refused->Offset;
  Require(pos < text.size(), "the refused character lies outside the text");
  Require(NextChar(text, pos) == result.Refused->Char, "the refused character is another one");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Decoders of any bytes give UTF-8; a valid text passes unchanged.
  const std::string valid = ValidUtf8(bytes);
  Require(IsValidUtf8(valid), "ValidUtf8 gave bytes that are no UTF-8");
  Require((valid == bytes) == IsValidUtf8(bytes), "ValidUtf8 changed a valid text or kept bytes");
  const std::string fromCp932 = Cp932ToUtf8(bytes);
  Require(IsValidUtf8(fromCp932), "Cp932ToUtf8 gave bytes that are no UTF-8");
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t at = pos;
    NextChar(bytes, pos);
    Require(pos > at && pos <= bytes.size(), "NextChar did not move on within the text");
  }

  // The lossless pairs: UTF-16 LE bytes through UTF-8, UTF-16 units through
  // UTF-8, unpaired surrogates and NULs included.
  const std::string_view even = bytes.substr(0, size & ~std::size_t{1});
  const std::string wide = Utf16LeToUtf8(even);
  Require(Utf8ToUtf16Le(wide) == even, "UTF-16 LE bytes did not survive UTF-8");
  TUtf16String units;
  for (std::size_t i = 0; i + 1 < size; i += 2)
    units += static_cast<TUtf16Unit>(data[i] | (data[i + 1] << 8));
  Require(Utf8ToUtf16(Utf16ToUtf8(units)) == units, "UTF-16 units did not survive UTF-8");
  Require(Utf8ToUtf16(wide) == units, "the two UTF-16 readings differ");

  // Shift-JIS both ways: a text read from it goes back unless it holds bytes
  // that were no character, and then reads as the same text.
  const TCp932Result back = Utf8ToCp932(fromCp932);
  Require(back.Refused.has_value() == HasReplacement(fromCp932),
          "a character read from Shift-JIS has no way back");
  CheckCp932Result(fromCp932, back);
  CheckCp932Result(bytes, Utf8ToCp932(bytes));

  // The refusals and the limits of each encoding, on any text: a refused
  // character is where it is said to be, and a cut is the longest start of
  // whole characters within the limit.
  for (const TTextEncoding encoding : kEncodings) {
    if (const std::optional<TRefusedChar> refused = FindUnstorable(bytes, encoding)) {
      std::size_t pos = refused->Offset;
      Require(pos < size && NextChar(bytes, pos) == refused->Char,
              "the unstorable character is another one");
    }
    const std::size_t limit = size % 64;
    const std::string_view cut = CutToUnits(bytes, encoding, limit);
    Require(bytes.starts_with(cut), "a cut is no start of the text");
    Require(Units(cut, encoding) <= limit, "a cut holds too many units");
    if (cut.size() < bytes.size()) {
      std::size_t next = cut.size();
      NextChar(bytes, next);
      Require(Units(bytes.substr(0, next), encoding) > limit,
              "a cut left out a character that fits");
    }
  }

  // Any bytes as a menu file come back whole, in the encoding they read as.
  const TIniText text{std::string(bytes)};
  Require(text.Encoding() == DetectEncoding(bytes), "the text's encoding is not the file's");
  Require(text.Bytes() == bytes, "a menu file did not come back whole");
  Require(bytes.starts_with(ByteOrderMark(text.Encoding())), "an encoding without its mark");
  return 0;
}
