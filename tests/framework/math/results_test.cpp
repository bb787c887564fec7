/*
 * Tests small result sets of fixed capacity: growing them with Add, converting between capacities,
 * building them from optional values and enumerating them. Entries copies a set into a vector so
 * that contents and order can be compared at once.
 */
#include "framework/math/results.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using namespace Vandrel;
using platform::IndexError;
using testing::ElementsAre;

template <class Set>
std::vector<int> Entries(const Set& set) {
  std::vector<int> entries;
  for (const int entry : set) entries.push_back(entry);
  return entries;
}

TEST(Results, GrowAndConvertUpToTheirCapacity) {
  const auto two = ResultsMax2<int>().Add(4).Add(5);
  const auto three = ResultsMax3<int>(two).Add(6);
  EXPECT_THAT(Entries(three), ElementsAre(4, 5, 6));
  EXPECT_THAT(Entries(ResultsMax2<int>(ResultsMax3<int>(4, 5))), ElementsAre(4, 5));
  EXPECT_THAT(Entries(ResultsMax2<int>(ResultsMax3<int>())), ElementsAre());
  EXPECT_THROW((void)two.Add(6), IndexError);
  EXPECT_THROW((void)three.Add(7), IndexError);
  // What counts is the number of items held, not the source type: a set of two converts above,
  // this one of three cannot.
  EXPECT_THROW((void)static_cast<ResultsMax2<int>>(three), IndexError);
  EXPECT_THROW(two[-1], IndexError);
  EXPECT_THROW(ResultsMax3<int>(4)[1], IndexError);
}

TEST(Results, AbsentItemsAreSkipped) {
  using Triple = std::tuple<std::optional<int>, std::optional<int>, std::optional<int>>;
  EXPECT_THAT(Entries<ResultsMax3<int>>(Triple(4, std::nullopt, 0)), ElementsAre(4, 0));
  EXPECT_THAT(Entries<ResultsMax3<int>>(Triple(std::nullopt, std::nullopt, 7)), ElementsAre(7));
}

TEST(Results, AnEnumeratorWalksItsOwnCopy) {
  ResultsMax3<int> set = 4;
  auto enumerator = set.GetEnumerator();
  // The enumerator took its copy while the set held only 4, so it yields one item although the set
  // now has two.
  set = {8, 9};
  EXPECT_THROW(enumerator.Current(), IndexError);
  ASSERT_TRUE(enumerator.MoveNext());
  EXPECT_FALSE(enumerator.MoveNext());
  EXPECT_THROW(enumerator.Current(), IndexError);
  enumerator.Reset();
  ASSERT_TRUE(enumerator.MoveNext());
  EXPECT_EQ(enumerator.Current(), 4);
}

}  // namespace
