#include "iconname.h"

#include "messages.h"

#include <algorithm>

namespace glyforge {
namespace {

// Names are limited to the 65 bytes of the icon name buffer; 5 is the
// shortest name with a base and ".BMP". Counted in code page 932 bytes, with
// 2 for a character the code page cannot hold, as for a double-byte one: a
// name then passes or fails by its length in characters as a Japanese name
// does, not by the length of its escapes.
constexpr std::size_t kMinNameBytes = 5;
constexpr std::size_t kMaxNameBytes = 65;

char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool MakeIconName(const TArgument& bitmap, std::string& iconName, TConsole& console) {
  // An escape holds no ".", so the last "." of the text is the name's own.
  const std::string& argument = bitmap.text;
  const std::size_t dot = argument.rfind('.');
  if (bitmap.bytes < kMinNameBytes || bitmap.bytes > kMaxNameBytes || dot == std::string::npos) {
    console.WriteLine(MessageText(TMessage::CannotReplaceExtension));
    return false;
  }
  const std::string_view extension = std::string_view(argument).substr(dot);
  const std::string_view wanted = ".BMP";
  if (!std::equal(extension.begin(), extension.end(), wanted.begin(), wanted.end(),
                  [](char a, char b) { return AsciiUpper(a) == b; })) {
    console.WriteLine(MessageText(TMessage::NotBitmap));
    return false;
  }
  iconName = argument.substr(0, dot) + ".ICO";
  return true;
}

bool MakeIconName(const std::string& cp932, std::string& iconName, TConsole& console) {
  return MakeIconName(TArgument(cp932, TPath()), iconName, console);
}

TPath IconPath(const TPath& bitmap) {
  TPath name = bitmap.substr(0, bitmap.rfind(TPathChar{'.'}));
  for (const char c : std::string_view(".ICO"))
    name += static_cast<TPathChar>(c);
  return name;
}

} // namespace glyforge
