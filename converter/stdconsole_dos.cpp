#include "stdconsole.h"

#include "dos/dosapi.h"

namespace glyforge {

void TStdConsole::WriteLine(std::string_view cp932) {
  const std::string line = std::string(cp932) + "\r\n";
  std::span<const std::uint8_t> left(reinterpret_cast<const std::uint8_t*>(line.data()),
                                     line.size());
  while (!left.empty()) {
    const std::optional<std::uint16_t> n = dos::Write(dos::kStandardOutput, left);
    if (!n || *n == 0) return; // a full disk behind a redirection: nothing more to do
    left = left.subspan(*n);
  }
}

// A file name on DOS is its code page 932 bytes already.
void TStdConsole::WriteLine(std::string_view cp932, const TPath&) {
  WriteLine(cp932);
}

TArgument MakeArgument(std::string word) {
  TPath path = word;
  return {std::move(word), std::move(path)};
}

} // namespace glyforge
