/*
 * Turns the buttons into caption lines in tab order, and turns a reordered list of lines back into
 * tab moves by matching caption text alone.
 */
#include "core/tabordlist.h"

std::vector<std::string> TabOrderLines(std::span<const TTabButton> buttons) {
  std::vector<std::string> lines;
  lines.reserve(buttons.size());
  const int count = static_cast<int>(buttons.size());
  for (int v = 0; v < count; ++v)
    for (const TTabButton& button : buttons)
      if (button.Position == v) lines.emplace_back(button.Caption);
  return lines;
}

std::vector<TTabMove> TabMovesFromList(std::span<const std::string> lines,
                                       std::span<const std::string_view> captions) {
  std::vector<TTabMove> moves;
  moves.reserve(lines.size());
  // Lines "B", "A" against captions "A", "B" give {2, 0}, then {1, 1}.
  for (std::size_t v = 0; v < lines.size(); ++v)
    for (std::size_t i = 0; i < captions.size(); ++i)
      if (captions[i] == lines[v]) moves.push_back({static_cast<int>(i) + 1, static_cast<int>(v)});
  return moves;
}
