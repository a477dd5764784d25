#include "core/taborder.h"

#include <algorithm>

std::vector<TTabMove> TabOrderMoves(std::span<const std::int32_t> tabOrders) {
  std::vector<TTabMove> moves;
  const auto count = static_cast<std::int32_t>(tabOrders.size());
  for (std::int32_t v = 0; v < count; ++v) {
    for (std::int32_t i = 0; i < count; ++i) {
      if (tabOrders[static_cast<std::size_t>(i)] == v) moves.push_back({i + 1, v});
    }
  }
  return moves;
}

void MoveInTabList(std::vector<int>& list, int button, int position) {
  const auto found = std::find(list.begin(), list.end(), button);
  if (found == list.end()) return;
  list.erase(found);
  const int last = static_cast<int>(list.size());
  list.insert(list.begin() + std::clamp(position, 0, last), button);
}

std::vector<int> ApplyTabMoves(std::vector<int> list, std::span<const TTabMove> moves) {
  for (const TTabMove& move : moves)
    MoveInTabList(list, move.Button, move.Position);
  return list;
}
