#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/RenderList.h"

namespace {

struct Item : engine::RenderListed {
  int id = 0;
};

struct ListCase {
  std::string name;
  std::vector<int> steps;  // n joins item n, -n leaves it (items 1..8)
  std::vector<int> expected;
};

class RenderListTest : public testing::TestWithParam<ListCase> {};

TEST_P(RenderListTest, KeepsTheJoinOrderOfWhatStays) {
  std::vector<Item> items(9);
  for (int i = 0; i < 9; ++i) items[i].id = i;
  engine::RenderList<Item> list;
  for (int step : GetParam().steps) {
    if (step > 0)
      list.join(items[step]);
    else
      list.leave(items[-step]);
  }
  std::vector<int> ids;
  for (const Item* item : list) ids.push_back(item->id);
  EXPECT_EQ(ids, GetParam().expected);
  EXPECT_EQ(list.size(), GetParam().expected.size());
}

// Instantiating an object copies its components; the copy of a listed one must join by itself
// and leave without taking the original out.
TEST(RenderListCopyTest, ACopyOfAListedItemJoinsAndLeavesOnItsOwn) {
  Item original;
  original.id = 1;
  engine::RenderList<Item> list;
  list.join(original);
  Item copy = original;
  copy.id = 2;
  list.join(copy);
  EXPECT_EQ(list.size(), 2u);
  list.leave(copy);
  std::vector<int> ids;
  for (const Item* item : list) ids.push_back(item->id);
  EXPECT_EQ(ids, std::vector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(
    JoinAndLeave, RenderListTest,
    testing::Values(
        ListCase{"LeavingFromTheMiddle", {1, 2, 3, 4, 5, 6, -3, -5}, {1, 2, 4, 6}},
        // The fourth leave closes the places up; the last leave must then find 6 at its new place.
        ListCase{"LeavingAfterTheListClosesUp", {1, 2, 3, 4, 5, 6, -1, -3, -5, -2, -6}, {4}},
        ListCase{"JoiningAfterTheListClosesUpGoesLast", {1, 2, 3, 4, -1, -2, -3, 5, 1, -4}, {5, 1}},
        ListCase{"JoiningTwiceOrLeavingWhatIsNotInChangesNothing", {1, 2, 1, -3, 3, -3, -3}, {1, 2}},
        ListCase{"LeavingEverythingThenJoiningAgain", {1, 2, 3, -2, -1, -3, 2}, {2}}),
    [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

}  // namespace
