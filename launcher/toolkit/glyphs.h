// The toolkit's own small pictures for the OK and Cancel buttons.
#pragma once

#include "toolkit/handles.h"

// A 16 x 16 picture on the button face colour: a green check-mark, or a red
// cross.
TBitmapHandle MakeCheckGlyph();
TBitmapHandle MakeCrossGlyph();
