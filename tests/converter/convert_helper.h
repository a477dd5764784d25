// Runs a whole conversion in memory, the way the program calls it.
#pragma once

#include "bitmapbuilder.h"
#include "conversion.h"

#include <optional>

namespace glyforge::test {

// The icon file, or nothing when the conversion refuses the bitmap.
inline std::optional<TBytes> ConvertBitmap(const TBytes& bitmap) {
  TMemoryInput in(bitmap);
  TConversion c;
  if (!c.ReadFileHeader(in) || !c.ReadInfoHeader(in) || !c.MakeIconHeader() ||
      !c.CheckImageData(in)) {
    return std::nullopt;
  }
  TMemoryOutput out;
  if (!c.WriteIconFile(in, out)) return std::nullopt;
  return out.Bytes();
}

} // namespace glyforge::test
