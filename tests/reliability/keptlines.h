// Whether a save kept the lines it had no business touching: every line of the
// old text that is not a key the save writes must still be in the new text,
// byte for byte with its line end, in its order. Lines are those of the file's
// encoding: a UTF-16 file's as the units it holds, without the byte-order mark.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line with its line end ("\r\n", "\r", "\n" or nothing for a last line).
struct TRawLine {
  std::string_view Text, End;
  bool operator==(const TRawLine&) const = default;
};

std::vector<TRawLine> SplitRawLines(std::string_view bytes);

// The upper-case name of the section that the line opens, if it opens one. In
// Shift-JIS (dbcs) the second byte of a double-byte character is never the "]".
std::optional<std::string> SectionOf(std::string_view line, bool dbcs);

// Whether the line, standing in the first section named `section` (upper case),
// holds a key that the menu save writes there (Title in [Form], Left in [B3]
// ...), spelt in any case and with blanks around the name. Such a line may
// change; every other line must stay.
bool IsWrittenKeyLine(std::string_view section, std::string_view line);

// Empty when every line of the file `before` that is not a written key
// survives in the file `after`, and its byte-order mark with them; otherwise a
// description of the first thing that did not.
std::string LostLine(std::string_view before, std::string_view after);
