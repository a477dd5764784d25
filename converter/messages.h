// The fixed texts the converter prints, in code page 932.
#pragma once

#include <string_view>

namespace glyforge {

enum class TMessage {
  ProgramName,
  Copyright,
  Usage,
  CannotOpenInput,
  NotBitmap,
  CannotReplaceExtension,
  CannotOpenOutput,
  Written,
  CannotConvert,
};

std::string_view MessageText(TMessage message);

} // namespace glyforge
