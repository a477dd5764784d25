// The library's faults reach a program of the launcher as its own error, with
// the text formatted; that this program links at all shows the library's
// throwing object stayed out (the build checks its map too).
#include "base/error.h"

#include <gtest/gtest.h>

#include <bitset>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string Thrown(const std::function<void()>& fault) {
  try {
    fault();
  } catch (const TError& error) {
    return error.what();
  } catch (const std::exception& error) {
    return std::string("not our own error: ") + error.what();
  }
  return "nothing thrown";
}

TEST(RuntimeThrowTest, PositionFaultsAreFormatted) {
  const std::string text = "abc";
  EXPECT_EQ(Thrown([&] { (void)text.at(5); }),
            "basic_string::at: __n (which is 5) >= this->size() (which is 3)");
  EXPECT_EQ(Thrown([&] { (void)text.substr(9); }),
            "basic_string::substr: __pos (which is 9) > this->size() (which is 3)");
  const std::vector<int> numbers(2);
  EXPECT_EQ(Thrown([&] { (void)numbers.at(2); }),
            "vector::_M_range_check: __n (which is 2) >= this->size() (which is 2)");
}

TEST(RuntimeThrowTest, FaultsTheLauncherNeverMetBeforeStillLink) {
  // A bitset too wide for an unsigned long: the library's overflow fault,
  // which no code of the launcher used before.
  std::bitset<128> wide;
  wide.set(100);
  EXPECT_EQ(Thrown([&] { (void)wide.to_ulong(); }), "_Base_bitset::_M_do_to_ulong");
  EXPECT_EQ(Thrown([] {
              std::vector<int> too;
              too.reserve(too.max_size() + 1);
            }),
            "vector::reserve");
  EXPECT_EQ(Thrown([] { (void)std::stoi("x"); }), "stoi");
}

} // namespace
