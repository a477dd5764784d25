// The buttons' font between the screen (the toolkit's font, its height exact)
// and the menu model (name, points, character set, style).
#pragma once

#include "core/menudata.h"
#include "toolkit/toolkit.h"

// The model's view of a screen font; the name is cut as the menu file's
// encoding counts.
TMenuFont MenuFontOf(const TFont& font, TTextEncoding encoding);
// Sets on the screen font only what differs, so that an unchanged size keeps
// the design's exact character height.
void ApplyMenuFont(TFont& font, const TMenuFont& menuFont);
// The launcher's design font with the model's font applied: the font the
// launcher shows for that model.
TFont ScreenFontOf(const TMenuFont& menuFont);
