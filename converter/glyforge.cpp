#include "glyforge.h"

#include "conversion.h"
#include "filestream.h"
#include "iconname.h"
#include "messages.h"

namespace glyforge {

int RunGlyforge(std::span<const TArgument> arguments, TConsole& console) {
  const auto say = [&console](TMessage m) { console.WriteLine(MessageText(m)); };
  say(TMessage::ProgramName);
  say(TMessage::Copyright);
  if (arguments.size() != 1) {
    say(TMessage::Usage);
    return 1;
  }
  const TArgument& bitmap = arguments.front();

  // The file is examined before its name, and wholly, so that nothing is
  // created for a bitmap that cannot become an icon.
  TFileInput input(bitmap.path);
  if (!input.IsOpen()) {
    say(TMessage::CannotOpenInput);
    return 1;
  }
  TConversion conversion;
  if (!conversion.ReadFileHeader(input)) {
    say(TMessage::NotBitmap);
    return 1;
  }
  if (!conversion.ReadInfoHeader(input) || !conversion.MakeIconHeader() ||
      !conversion.CheckImageData(input)) {
    say(TMessage::CannotConvert);
    return 1;
  }

  std::string iconName;
  if (!MakeIconName(bitmap, iconName, console)) return 1;
  const TPath iconPath = IconPath(bitmap.path);
  TFileOutput output(iconPath);
  if (!output.IsOpen()) {
    say(TMessage::CannotOpenOutput);
    return 1;
  }
  // The names as typed too, for an output that shows every character.
  const auto asPath = [](std::string_view ascii) { return TPath(ascii.begin(), ascii.end()); };
  console.WriteLine(bitmap.text + " -> " + iconName + " ",
                    bitmap.path + asPath(" -> ") + iconPath + asPath(" "));
  console.WriteLine("");

  const bool written = conversion.WriteIconFile(input, output);
  if (!output.Close() || !written) {
    // A disk that fills up leaves no half icon behind.
    RemoveFile(iconPath);
    say(TMessage::CannotOpenOutput);
    return 1;
  }
  say(TMessage::Written);
  return 0;
}

} // namespace glyforge
