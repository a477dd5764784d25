// The tab order dialog's list: the tab list's round trip through captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/tabordlist.h"
#include "tablist.h"

namespace {

// The launcher's buttons as the dialog sees them, with the window's tab list
// replayed on a plain list.
struct TLauncherState {
  std::vector<int> Order; // button numbers, first in tab order first
  std::array<std::string, 24> Captions;
  std::array<int, 24> Stored; // the entries' TabOrder

  TLauncherState() {
    for (int j = 1; j <= 24; ++j)
      Order.push_back(j);
    for (int j = 1; j <= 23; ++j)
      Captions[j - 1] = std::to_string(j);
    Captions[23] = "終了(&X)";
    Stored.fill(-1);
  }
  int PositionOf(int button) const {
    return static_cast<int>(std::find(Order.begin(), Order.end(), button) - Order.begin());
  }
  std::vector<TTabButton> Buttons() const {
    std::vector<TTabButton> buttons;
    for (int j = 1; j <= 24; ++j)
      buttons.push_back({PositionOf(j), Captions[j - 1]});
    return buttons;
  }
  // What OK does with the list.
  void Apply(const std::vector<std::string>& lines) {
    std::vector<std::string_view> captions(Captions.begin(), Captions.end());
    for (const TTabMove& move : TabMovesFromList(lines, captions)) {
      MoveInTabList(Order, move.Button, move.Position);
      Stored[move.Button - 1] = move.Position;
    }
  }
};

TEST(TabOrderList, ListsCaptionsInTheWindowsTabOrder) {
  TLauncherState state;
  std::vector<std::string> design(state.Captions.begin(), state.Captions.end());
  EXPECT_EQ(TabOrderLines(state.Buttons()), design);

  // Exit button first, then button 23 down to button 1.
  std::reverse(state.Order.begin(), state.Order.end());
  std::vector<std::string> reversed(design.rbegin(), design.rend());
  EXPECT_EQ(TabOrderLines(state.Buttons()), reversed);
}

TEST(TabOrderList, ExitButtonMovedToTheTop) {
  TLauncherState state;
  auto lines = TabOrderLines(state.Buttons());
  std::rotate(lines.begin(), lines.end() - 1, lines.end());
  state.Apply(lines);

  EXPECT_EQ(state.Order.front(), 24);
  EXPECT_EQ(state.Stored[23], 0);
  for (int j = 1; j <= 23; ++j) {
    EXPECT_EQ(state.Stored[j - 1], j) << "entry " << j;
    EXPECT_EQ(state.PositionOf(j), j) << "button " << j;
  }
}

TEST(TabOrderList, DistinctCaptionsTakeTheListsOrder) {
  TLauncherState state;
  // Start from a scrambled window order and ask for another scrambled one.
  for (int j = 1; j <= 24; ++j)
    MoveInTabList(state.Order, j, (j * 7) % 24);
  std::vector<std::string> wanted(state.Captions.begin(), state.Captions.end());
  for (std::size_t i = 0; i < wanted.size(); ++i)
    std::swap(wanted[i], wanted[(i * 5 + 3) % 24]);
  state.Apply(wanted);

  EXPECT_EQ(TabOrderLines(state.Buttons()), wanted);
  for (int j = 1; j <= 24; ++j)
    EXPECT_EQ(state.Stored[j - 1], state.PositionOf(j)) << "entry " << j;
}

TEST(TabOrderList, SharedCaptionStoresItsLastLineForEveryHolder) {
  TLauncherState state;
  state.Captions[6] = state.Captions[2]; // Button7 shows Button3's caption
  state.Apply(TabOrderLines(state.Buttons()));

  const std::vector<int> expectedOrder = {1,  2,  4,  5,  6,  3,  7,  8,  9,  10, 11, 12,
                                          13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
  EXPECT_EQ(state.Order, expectedOrder);
  EXPECT_EQ(state.Stored[2], 6);
  EXPECT_EQ(state.Stored[6], 6);
  EXPECT_EQ(state.Stored[3], 3);
  EXPECT_EQ(state.Stored[4], 4);
  EXPECT_EQ(state.Stored[5], 5);
  EXPECT_EQ(std::count(state.Stored.begin(), state.Stored.end(), 2), 0);
}

TEST(TabOrderList, CaptionsMatchByteForByte) {
  const std::vector<std::string> lines = {"Open", "&Open", "open"};
  const struct {
    std::string_view Caption;
    std::vector<TTabMove> Expected;
  } cases[] = {
      {"Open", {{1, 0}}}, {"&Open", {{1, 1}}}, {"open", {{1, 2}}},
      {"OPEN", {}},       {"Open ", {}},       {"", {}},
  };
  for (const auto& c : cases) {
    const std::string_view captions[] = {c.Caption};
    EXPECT_EQ(TabMovesFromList(lines, captions), c.Expected) << c.Caption;
  }
}

} // namespace
