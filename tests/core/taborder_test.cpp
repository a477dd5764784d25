// The tab-order placing of SetButton, replayed on a plain list.
#include "tablist.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kButtons = 24;

// Button numbers first .. last, counting up or down.
std::vector<int> Run(int first, int last) {
  std::vector<int> numbers;
  const int step = first <= last ? 1 : -1;
  for (int n = first; n != last + step; n += step)
    numbers.push_back(n);
  return numbers;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The design order: Button1 .. Button23, then the Exit button.
const std::vector<int> kDesign = Run(1, kButtons);

std::vector<std::int32_t> Values(std::int32_t (*of)(int entry)) {
  std::vector<std::int32_t> values;
  for (int i = 1; i <= kButtons; ++i)
    values.push_back(of(i));
  return values;
}

struct TPlacingCase {
  const char* name;
  std::vector<std::int32_t> tabOrders; // entry 1 first
  std::vector<int> start;
  std::vector<int> expected;
};

class Placing : public testing::TestWithParam<TPlacingCase> {};

TEST_P(Placing, FollowsTheRules) {
  const TPlacingCase& c = GetParam();
  EXPECT_EQ(ApplyTabMoves(c.start, TabOrderMoves(c.tabOrders)), c.expected);
}

std::vector<std::int32_t> BothThreeAndFiveAtTwo() {
  auto values = Values([](int i) { return i - 1; });
  values[2] = 2;
  values[4] = 2;
  return values;
}

std::vector<std::int32_t> FirstOutsideRestFromZero(std::int32_t first) {
  auto values = Values([](int i) { return i - 2; });
  values[0] = first;
  return values;
}

const TPlacingCase kPlacingCases[] = {
    {"NoValuesKeepDesignOrder", Values([](int) { return -1; }), kDesign, kDesign},
    {"CountingDownStartsAtExit", Values([](int i) { return kButtons - i; }), kDesign,
     Run(kButtons, 1)},
    {"AllZeroReverses", Values([](int) { return 0; }), kDesign, Run(kButtons, 1)},
    {"FirstUnplacedEndsLast", FirstOutsideRestFromZero(-1), kDesign, Join(Run(2, kButtons), {1})},
    {"TwentyFourIsNeverPlaced", FirstOutsideRestFromZero(24), kDesign, Join(Run(2, kButtons), {1})},
    {"FortyIsNeverPlaced", FirstOutsideRestFromZero(40), kDesign, Join(Run(2, kButtons), {1})},
    {"SharedValueLaterInFront", BothThreeAndFiveAtTwo(), kDesign,
     Join({1, 2, 5, 4, 3}, Run(6, kButtons))},
    // A full permutation wins over whatever order the window had before.
    {"PermutesAReversedStart", Values([](int i) { return (i * 5) % kButtons; }), Run(kButtons, 1),
     [] {
       std::vector<int> order(kButtons);
       for (int i = 1; i <= kButtons; ++i)
         order[static_cast<std::size_t>((i * 5) % kButtons)] = i;
       return order;
     }()},
    // Unplaced buttons keep their places relative to each other, starting
    // from the order left by earlier changes.
    {"UnplacedKeepEarlierOrder",
     [] {
       std::vector<std::int32_t> values(kButtons, -1);
       values[23] = 0; // the Exit button first
       return values;
     }(),
     Run(kButtons, 1), Run(kButtons, 1)},
    {"OnePlacedPushesOthers",
     [] {
       std::vector<std::int32_t> values(kButtons, -1);
       values[9] = 3; // Button10 to the fourth place
       return values;
     }(),
     kDesign, Join(Join({1, 2, 3, 10}, Run(4, 9)), Run(11, kButtons))},
};

INSTANTIATE_TEST_SUITE_P(TabOrder, Placing, testing::ValuesIn(kPlacingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TabOrderMoves, VisitPositionsThenEntriesInAscendingOrder) {
  const std::vector<std::int32_t> values = {2, -1, 0, 2, 1, 7};
  const std::vector<TTabMove> expected = {{3, 0}, {5, 1}, {1, 2}, {4, 2}};
  EXPECT_EQ(TabOrderMoves(values), expected);
}

struct TMoveCase {
  const char* name;
  int button, position;
  std::vector<int> expected;
};

class Move : public testing::TestWithParam<TMoveCase> {};

TEST_P(Move, RemovesAndInserts) {
  const TMoveCase& c = GetParam();
  std::vector<int> list = {1, 2, 3, 4, 5};
  MoveInTabList(list, c.button, c.position);
  EXPECT_EQ(list, c.expected);
}

const TMoveCase kMoveCases[] = {
    {"Forward", 2, 3, {1, 3, 4, 2, 5}},
    {"Backward", 4, 1, {1, 4, 2, 3, 5}},
    {"InPlace", 3, 2, {1, 2, 3, 4, 5}},
    {"PastTheEndGoesLast", 1, 99, {2, 3, 4, 5, 1}},
    {"NegativeGoesFirst", 5, -7, {5, 1, 2, 3, 4}},
    {"UnknownButtonChangesNothing", 9, 0, {1, 2, 3, 4, 5}},
};

INSTANTIATE_TEST_SUITE_P(TabList, Move, testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
