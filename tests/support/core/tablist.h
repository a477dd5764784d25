// A window's tab list replayed on a plain list of button numbers, for the
// tests of the tab-order placing and the tab order dialog.
#pragma once

#include "core/taborder.h"

#include <algorithm>
#include <span>
#include <vector>

// What assigning a tab position does to a tab list (button numbers in the
// order Tab visits them): the button leaves the list and is inserted at the
// position, clamped to the list's indexes; the buttons in between shift by one.
inline void MoveInTabList(std::vector<int>& list, int button, int position) {
  const auto found = std::find(list.begin(), list.end(), button);
  if (found == list.end()) return;
  list.erase(found);
  const int last = static_cast<int>(list.size());
  list.insert(list.begin() + std::clamp(position, 0, last), button);
}

// The list after the moves, made one after another.
inline std::vector<int> ApplyTabMoves(std::vector<int> list, std::span<const TTabMove> moves) {
  for (const TTabMove& move : moves)
    MoveInTabList(list, move.Button, move.Position);
  return list;
}
