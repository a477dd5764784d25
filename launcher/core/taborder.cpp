/*
 * Scans the whole list once per position, so stored values {1, 0, 0} yield {2, 0}, {3, 0}, {1, 1}.
 */
#include "core/taborder.h"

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
