/*
 * Gives bounds-checked access to the menu entries, their default grid positions and the cut of an
 * overlong font name.
 */
#include "core/menudata.h"

#include "base/bytetext.h"
#include "core/inttext.h"

TCommand& TCommands::operator[](int n) {
  if (n < 1 || n > kCommandCount) throw TError(Concat({"entry number ", IntToStr(n)}));
  return entries_[static_cast<std::size_t>(n - 1)];
}

const TCommand& TCommands::operator[](int n) const {
  if (n < 1 || n > kCommandCount) throw TError(Concat({"entry number ", IntToStr(n)}));
  return entries_[static_cast<std::size_t>(n - 1)];
}

// Numbers run down each column first: entry 9 starts the second column at (160, 24), entry 24 ends
// the third at (296, 248).
std::int32_t DefaultLeft(int n) {
  return 24 + 136 * ((n - 1) / 8);
}
std::int32_t DefaultTop(int n) {
  return 24 + 32 * ((n - 1) % 8);
}

void TMenuFont::SetName(std::string_view name, TTextEncoding encoding) {
  if (!name.empty()) name_ = std::string(CutToUnits(name, encoding, kFontNameLimit));
}
