/*
 * Helpers for lists, dictionaries, arrays and read-only views are called on small literal data and
 * compared with exact results. Much of it pins down the answers for empty, null and out-of-range
 * input, which differ from helper to helper: some return a default, some do nothing and some
 * throw. Tests that draw random numbers seed the generator first, so their outcome is repeatable.
 */
#include "framework/util/collections.h"

#include <gmock/gmock.h>

#include <forward_list>
#include <map>
#include <numeric>
#include <set>

#include "framework/util/arrays.h"
#include "framework/util/dictionaries.h"
#include "framework/util/read_only_array.h"

namespace Vandrel {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Ints = std::vector<int>;

// A typed null, since a bare nullptr would not tell the templates which list type is meant.
constexpr Ints* kNoList = nullptr;

TEST(Collections, PicksReachEveryElementAndPopsRemoveTheOnePicked) {
  platform::Random::Seed(1);
  const int array[] = {10, 11, 12};
  std::set<int> seen;
  for (int i = 0; i < 50; ++i) seen.insert(C::PickRandom(array));
  EXPECT_THAT(seen, ElementsAre(10, 11, 12));

  Ints list = {10, 11, 12};
  const auto [item, index] = C::PopRandomWithIndex(list);
  // The index is the position before the removal, so it is looked up in the untouched array and
  // not in the shortened list.
  EXPECT_EQ(item, array[index]);
  EXPECT_THAT(list, testing::AllOf(testing::SizeIs(2), testing::Not(testing::Contains(item))));
}

TEST(Collections, EmptyAndMissingListsHaveTheirOwnAnswers) {
  Ints empty;
  EXPECT_EQ(C::PickRandom(empty) + C::PopRandom(empty), 0);
  EXPECT_EQ(C::PickRandomWithIndex(empty).index, -1);
  // A pick from an empty list reports index -1 but a pop reports 0, so the index of a pop does not
  // reveal that nothing was there.
  EXPECT_EQ(C::PopRandomWithIndex(&empty).index, 0);
  EXPECT_THROW(C::Last(empty), IndexError);
  EXPECT_THAT([] { C::PickRandom(kNoList); }, ThrowsMessage<ArgumentNullError>(HasSubstr("collection")));
  EXPECT_TRUE(C::IsNullOrEmpty(kNoList) && C::IsNullOrEmpty(empty) && !C::IsNullOrEmpty(Ints{0}));
  EXPECT_TRUE(C::Equal(kNoList, kNoList) && !C::Equal(kNoList, empty) && !C::Equal(Ints{1}, Ints{1, 2}));

  std::set<int> set = {4};
  EXPECT_EQ(C::Pop(set), 4);
  // A set throws when it is empty, unlike the lists above, which give a default.
  EXPECT_THAT([&] { C::Pop(set); }, ThrowsMessage<ArgumentError>("HashSet must not be empty."));
}

// Three elements have six orders, but only two of them move every element in a single cycle. The
// original order and the plain swaps must therefore never turn up.
TEST(Collections, ShuffleMakesOneCycle) {
  platform::Random::Seed(1);
  std::set<Ints> orders;
  for (int i = 0; i < 50; ++i) {
    Ints list = {1, 2, 3};
    C::Shuffle(list);
    orders.insert(list);
  }
  EXPECT_THAT(orders, ElementsAre(Ints{2, 3, 1}, Ints{3, 1, 2}));

  const auto squares = C::MakeDictionary(Ints{1, 2, 3}, Ints{1, 4, 9});
  // The argument is const and the result still pairs each key with its own value.
  EXPECT_EQ(C::Shuffle(squares), squares);
}

TEST(Collections, SortIsStableAndStaysInItsRange) {
  // Only the tens are compared, so 31 and 30 tie and have to keep their order.
  const auto byTens = [](int a, int b) { return a / 10 - b / 10; };
  Ints list = {90, 31, 22, 30, 21, 0};
  // The numbers are a start and a count: 31, 22, 30, 21 are sorted, while 90 and the final 0 stay
  // put.
  C::Sort(list, byTens, 1, 4);
  EXPECT_THAT(list, ElementsAre(90, 22, 21, 31, 30, 0));
  C::Sort(list, byTens, 2);
  // Swaps with an index outside the list, here 6 and -1, change nothing.
  C::Swap(list, 0, 6);
  C::Swap(list, -1, 1);
  EXPECT_THAT(list, ElementsAre(90, 22, 0, 21, 31, 30));
  // Start 4 plus count 3 reaches 7, past the six elements.
  EXPECT_THROW(C::Sort(list, byTens, 4, 3), IndexError);
}

TEST(Collections, ForEachSeesElementsAddedOnTheWay) {
  Ints list = {3};
  C::ForEach(list, [&](const int& n) {
    // Growing the list may move its storage and leave n dangling. That does no harm here, because
    // n - 1 is computed before the call and n is not read afterwards.
    if (n > 0) C::Resize(list, static_cast<int>(list.size()) + 1, n - 1);
  });
  EXPECT_THAT(list, ElementsAre(3, 2, 1, 0));
  EXPECT_EQ(C::IndexOf(list, 1), 2);
  EXPECT_EQ(C::IndexOf(list, 7), -1);
}

TEST(Collections, OnlyUncountedSequencesAreCopied) {
  Ints list = {1, 2};
  std::forward_list<int> uncounted = {1, 2};
  EXPECT_EQ(C::CountIfMaterialized(list), 2);
  EXPECT_EQ(C::CountIfMaterialized(uncounted), std::nullopt);
  // Comparing addresses proves that a counted list is handed back itself, by reference or by
  // pointer. The forward_list has no size, so its elements are copied into a list.
  EXPECT_EQ(&C::Materialize(list), &list);
  EXPECT_EQ(&C::Materialize(&list), &list);
  EXPECT_EQ(C::Materialize(&uncounted), list);
  EXPECT_TRUE(C::Materialize(kNoList).empty());
  EXPECT_THROW(C::Materialize(kNoList, false), ArgumentNullError);
}

TEST(Dictionaries, NeverOverwriteExceptANull) {
  std::map<std::string, int> ages;
  EXPECT_TRUE(C::Add(ages, "a", 1));
  EXPECT_FALSE(C::Add(ages, "a", 2));
  EXPECT_EQ(C::Get(ages, "a"), 1);
  EXPECT_EQ(C::GetOrDefault(ages, "b", 7), 7);
  EXPECT_EQ(C::GetNullable(&ages, "b"), 0);
  EXPECT_EQ(C::GetKeyForValue(ages, 1), "a");

  std::map<int, std::shared_ptr<int>> boxes = {{1, nullptr}};
  // A null value counts as missing, so the first factory fills it in. The second call finds 5 and
  // keeps it.
  EXPECT_EQ(*C::Ensure(boxes, 1, [] { return std::make_shared<int>(5); }), 5);
  EXPECT_EQ(*C::Ensure(boxes, 1, [] { return std::make_shared<int>(6); }), 5);
  std::map<int, Ints> lists;
  // EnsureList returns the stored list itself, so both numbers end up in the same one.
  for (int n : {1, 2}) C::EnsureList(lists, 0).push_back(n);
  EXPECT_THAT(lists[0], ElementsAre(1, 2));
}

TEST(Dictionaries, MakeDictionaryChecksItsLists) {
  EXPECT_THAT([] { C::MakeDictionary(kNoList, kNoList); },
              ThrowsMessage<ArgumentNullError>(HasSubstr("keys")));
  EXPECT_THAT([] { C::MakeDictionary(Ints{1}, Ints{}); },
              ThrowsMessage<ArgumentError>("Size keys and size values diffirent!"));
  // A repeated key is an error; neither value wins silently.
  EXPECT_THROW(C::MakeDictionary(Ints{1, 1}, Ints{1, 2}), ArgumentError);
}

TEST(Arrays, SnapToTheNearestEntry) {
  const int steps[] = {0, 10, 14};
  // Ties go to the later entry: 5 lies midway between 0 and 10 and gives 10, and 12 gives 14.
  for (const auto& [value, nearest] : {std::pair{-3, 0}, {4, 0}, {5, 10}, {10, 10}, {12, 14}, {99, 14}})
    EXPECT_EQ(C::RoundIntToArray(value, steps), nearest) << value;
  // The distance from 5 to INT32_MIN is 2147483653, which does not fit an int. A wrapped
  // difference could make the wrong end look nearer.
  EXPECT_EQ(C::RoundIntToArray(5, Ints{INT32_MIN, INT32_MAX}), INT32_MAX);
  EXPECT_THROW(C::RoundIntToArray(5, {}), IndexError);
  const float floats[] = {1, 2, 3, 3};
  EXPECT_EQ(C::RoundFloatToArray(2.5f, floats), 3);
  // Of equal entries the first one is reported. An empty array gives index -1, whereas rounding to
  // one throws.
  EXPECT_EQ(C::FindNearestIndex(floats, 3), 2);
  EXPECT_EQ(C::FindNearestIndex({}, 3), -1);
}

TEST(Arrays, RangesAreFilledAndCopiedWithinBounds) {
  std::array<int, 4> row{};
  // This writes the value 1 from index 2 to the end, giving 0, 0, 1, 1. Sub then takes a start and
  // a length.
  C::SetValues(row, 1, 2);
  EXPECT_THAT(C::Sub(row, 1, 3), ElementsAre(0, 1, 1));
  EXPECT_THROW(C::Sub(row, 2, 3), IndexError);
  EXPECT_THROW(C::SetValues(row, 2, 3, 2), IndexError);

  int grid[3][3] = {};
  // The first row and the last column keep their zeros.
  C::SetValues(grid, 7, 1, 0, 0, 1);
  EXPECT_EQ(C::ToCodeString(grid), "{\n\t{ 0, 0, 0 },\n\t{ 7, 7, 0 },\n\t{ 7, 7, 0 }\n}");
}

TEST(Arrays, AreWalkedAndPrintedDimensionByDimension) {
  std::string trace;
  const int grid[2][2] = {};
  // The callbacks see an element, the start of a dimension and its end, in that order of
  // arguments. The indices come as a span with one entry per dimension.
  C::Traverse(
      grid, [&](int d, std::span<const int> at) { trace += Format("{0}:{1}{2} ", d, at[0], at[1]); },
      [&](int d, auto) { trace += Format("<{0} ", d); }, [&](int d, auto) { trace += Format("{0}> ", d); });
  EXPECT_EQ(trace, "<0 <1 1:00 1:01 1> <1 1:10 1:11 1> 0> ");

  EXPECT_EQ(C::ToCodeString(std::vector<std::optional<std::string>>{"ab", {}}), "{ \"ab\", null }");
  EXPECT_EQ(C::ToCodeString(Ints{10}, [](int n) { return ToText(n, "X"); }), "{ A }");
  EXPECT_EQ(C::ToCodeString(std::vector<Ints>(2)), "");
  EXPECT_EQ(C::ToCodeString(kNoList), "Null Array");
}

TEST(ReadOnlyArray, ViewsASharedArrayAndCopiesAnythingElse) {
  using namespace ReadOnlyArrayExtensions;
  const auto array = std::make_shared<Ints>(Ints{1, 2});
  const auto view = ToReadOnlyArray(array);
  const auto copy = ToReadOnlyArray(*array);
  (*array)[0] = 9;
  // The view shares the array and sees the 9, while the copy still sums to 1 + 2.
  EXPECT_EQ(view[0], 9);
  EXPECT_EQ(std::accumulate(copy.begin(), copy.end(), 0), 3);
  EXPECT_THROW(view[view.Count()], IndexError);
  EXPECT_THROW(AsReadOnly(std::shared_ptr<Ints>()), ArgumentNullError);
}

TEST(ReadOnlyArray, AnEnumeratorIsValidOnlyOnAnElement) {
  const auto view = ReadOnlyArrayExtensions::ToReadOnlyArray(Ints{5});
  auto enumerator = view.GetEnumerator();
  for (int pass = 0; pass < 2; ++pass, enumerator.Reset()) {
    EXPECT_THROW(enumerator.Current(), IndexError);
    ASSERT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), 5);
    // The first MoveNext returns false, so the second one runs too and shows that stepping past
    // the end stays harmless.
    EXPECT_FALSE(enumerator.MoveNext() || enumerator.MoveNext());
    EXPECT_THROW(enumerator.Current(), IndexError);
  }
  const auto untyped = view.EnumerateBoxed();
  ASSERT_TRUE(untyped->MoveNext());
  EXPECT_EQ(untyped->BoxedCurrent(), Value(5));
}

}  // namespace
}  // namespace Vandrel
