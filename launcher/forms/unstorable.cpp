#include "forms/unstorable.h"
#include "core/menufile.h"

#include "base/bytetext.h"

std::string CodePointName(char32_t c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  char name[8] = {'U', '+'};
  std::size_t length = 2;
  for (int shift = c > 0xFFFF ? (c > 0xFFFFF ? 20 : 16) : 12; shift >= 0; shift -= 4)
    name[length++] = kDigits[(c >> shift) & 0xF];
  return std::string(name, length);
}

namespace {

// The encoding's name as the guide and the messages give it.
std::string_view EncodingName(TTextEncoding encoding) {
  switch (encoding) {
  case TTextEncoding::ShiftJis:
    return "Shift-JIS";
  case TTextEncoding::Utf8:
    return "UTF-8";
  case TTextEncoding::Utf8Bom:
    return "UTF-8 (BOM 付き)";
  case TTextEncoding::Utf16Le:
    return "UTF-16 LE";
  }
  return {};
}

// "「é」(U+00E9)": the character as the messages quote and name it.
std::string Quoted(char32_t c) {
  std::string character;
  AppendUtf8(character, c);
  return Concat({"「", character, "」(", CodePointName(c), ")"});
}

} // namespace

std::optional<std::string> UnstorableMessage(std::string_view field, std::string_view text,
                                             TTextEncoding encoding) {
  const std::optional<TRefusedChar> refused = FindUnstorable(text, encoding);
  if (!refused) return std::nullopt;
  if (IsUnicode(encoding)) {
    // Only an unpaired surrogate: no Unicode file holds it.
    return Concat({"「", field, "」の文字 ", CodePointName(refused->Char),
                   " はメニュー ファイルに保存できません"});
  }
  return Concat({"「", field, "」の文字", Quoted(refused->Char), " は ", EncodingName(encoding),
                 " のメニュー ファイルに保存できません。\n\n"
                 "メニュー ファイルをメモ帳で開き、[名前を付けて保存] の [文字コード] で "
                 "「UTF-8 (BOM 付き)」を選んで保存し直すと、どの言語の文字も保存できます。"});
}

std::string MenuTextErrorMessage(const TMenuTextError& error) {
  // The error's own text names the value: "[B2] Hint".
  const std::string_view where = error.what();
  const std::string_view encoding = EncodingName(error.Encoding());
  if (const std::optional<char32_t> c = error.Char())
    return Concat(
        {where, " の文字", Quoted(*c), " は ", encoding, " のメニュー ファイルに書き込めません"});
  return Concat(
      {where, " を書き込むと ", encoding, " のメニュー ファイルが UTF-8 として読まれます"});
}
