#include "core/unstorable.h"

#include "base/bytetext.h"

std::optional<std::string> UnstorableMessage(std::string_view field, std::string_view text,
                                             TTextEncoding encoding) {
  const std::optional<TRefusedChar> refused = FindUnstorable(text, encoding);
  if (!refused) return std::nullopt;
  std::string character;
  AppendUtf8(character, refused->Char);
  const std::string code = CodePointName(refused->Char);
  if (IsUnicode(encoding)) {
    // Only an unpaired surrogate: no Unicode file holds it.
    return Concat({"「", field, "」の文字 ", code, " はメニュー ファイルに保存できません"});
  }
  return Concat({"「", field, "」の文字「", character, "」(", code, ") は ", EncodingName(encoding),
                 " のメニュー ファイルに保存できません。\n\n"
                 "メニュー ファイルをメモ帳で開き、[名前を付けて保存] の [文字コード] で "
                 "「UTF-8 (BOM 付き)」を選んで保存し直すと、どの言語の文字も保存できます。"});
}
