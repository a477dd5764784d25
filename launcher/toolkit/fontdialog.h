// The font chooser: the font going in, Execute(), the font coming back.
#pragma once

#include "toolkit/graphics.h"

// The chooser offers face, style (bold, italic), size and script, with no
// effects section and no limits on the size.
struct TFontDialog {
  // In: where the chooser starts; out: the chosen font. Attributes the chooser
  // does not offer (underline, strike-out, colour) keep their values.
  TFont Font;

  // Runs the chooser over `owner`, which it disables while it is open (null:
  // no owner). True when a font was chosen; on cancel the font keeps its
  // value.
  bool Execute(HWND owner);
};
