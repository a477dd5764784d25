// The tab order dialog's list and how its order goes back to the buttons.
// Portable: the dialog reads the buttons' tab positions and captions, and
// applies the placements these functions compute.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/taborder.h"

// One button as the dialog sees it: its current place in the window's tab list
// and its caption exactly as shown, access-key "&" included.
struct TTabButton {
  int Position = 0;
  std::string_view Caption;
};

// The captions in tab order: for each position from the first on, the captions
// of the buttons at that position in ascending button number.
std::vector<std::string> TabOrderLines(std::span<const TTabButton> buttons);

// The moves that give the list's order back to the buttons (button 1 is the
// first caption given), to be made one after another: for each line v, every
// button whose caption equals the line byte for byte, in ascending number, is
// placed at v. Buttons that share a caption are placed at each of its lines in
// turn, so the last one sticks.
std::vector<TTabMove> TabMovesFromList(std::span<const std::string> lines,
                                       std::span<const std::string_view> captions);
