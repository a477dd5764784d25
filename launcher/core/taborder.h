// How SetButton places the buttons in the window's tab list. Portable: the
// window makes the moves through its buttons' tab positions.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

// One assignment of a tab position to a button (button numbers start at 1).
struct TTabMove {
  int Button = 0;
  int Position = 0;

  bool operator==(const TTabMove&) const = default;
};

// The assignments in the order they are made, for the entries' stored tab
// positions (tabOrders[0] belongs to button 1): for each position v from 0 to
// the last index, every button whose value equals v, in ascending number. A
// value outside the list's indexes gives that button no move of its own.
std::vector<TTabMove> TabOrderMoves(std::span<const std::int32_t> tabOrders);
