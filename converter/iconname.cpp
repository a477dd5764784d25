/*
 * Checks a bitmap's name and swaps its extension for ".ICO", once in the bytes shown to the user
 * and once in the path used to create the file.
 */
#include "iconname.h"

#include "messages.h"

#include <algorithm>

namespace glyforge {
namespace {

// Names are limited to the 65 bytes of the icon name buffer; 5 is the
// shortest name with a base and ".BMP".
constexpr std::size_t kMinNameBytes = 5;
constexpr std::size_t kMaxNameBytes = 65;

char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool MakeIconName(const std::string& argument, std::string& iconName, TConsole& console) {
  // Searching by bytes is sound in code page 932, where a character's second byte is never below
  // 0x40 and "." is 0x2E.
  const std::size_t dot = argument.rfind('.');
  if (argument.size() < kMinNameBytes || argument.size() > kMaxNameBytes ||
      dot == std::string::npos) {
    console.WriteLine(MessageText(TMessage::CannotReplaceExtension));
    return false;
  }
  const std::string_view extension = std::string_view(argument).substr(dot);
  const std::string_view wanted = ".BMP";
  // Lengths are compared too, so ".bmp" passes but ".BM" and ".BMPX" do not.
  if (!std::equal(extension.begin(), extension.end(), wanted.begin(), wanted.end(),
                  [](char a, char b) { return AsciiUpper(a) == b; })) {
    console.WriteLine(MessageText(TMessage::NotBitmap));
    return false;
  }
  // Only the last extension goes: "A.B.bmp" becomes "A.B.ICO".
  iconName = argument.substr(0, dot) + ".ICO";
  return true;
}

TPath IconPath(const TPath& bitmap) {
  TPath name = bitmap.substr(0, bitmap.rfind(TPathChar{'.'}));
  for (const char c : std::string_view(".ICO"))
    name += static_cast<TPathChar>(c);
  return name;
}

} // namespace glyforge
