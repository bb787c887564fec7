/*
 * Tests dictionaries that are built once by Create, from a source, a key selector and an optional
 * value selector, and then read. A shared helper compares the integer kinds with a std::map, while
 * separate tests look at the bucket count and hash beneath them. The rest covers sources without a
 * count, repeated keys, null selectors, text keys and null keys.
 */
#include "framework/collections/frozen_dictionary.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <forward_list>
#include <map>
#include <random>

namespace Vandrel {
namespace {

using namespace platform;
using testing::StrEq;
using testing::ThrowsMessage;

// The name may be null, which the test of text keys uses.
struct Item {
  const char* name;
  int id;
};

template <template <class> class Dictionary, class Key>
void ExpectAgreementWithAMap() {
  // The fixed seed gives the same keys on each run, so a failure can be repeated.
  std::mt19937_64 random(7);
  std::map<Key, int> model{{std::numeric_limits<Key>::min(), 0}, {std::numeric_limits<Key>::max(), -1}};
  // emplace keeps the entry already there, so the pairs hold no repeated key, which Create would
  // refuse. With 8-bit keys some of the 200 draws are bound to be dropped.
  for (int i = 0; i < 200; ++i) model.emplace(static_cast<Key>(random()), i);
  const std::vector<std::pair<Key, int>> pairs(model.begin(), model.end());
  const auto dictionary =
      Dictionary<int>::Create(pairs, &std::pair<Key, int>::first, &std::pair<Key, int>::second);

  EXPECT_EQ(dictionary.Count(), std::ssize(model));
  for (const auto& [key, value] : model) {
    // The stored values run from -1 to 199, so 999 can only mean a missing key.
    EXPECT_EQ(dictionary.GetValueOrDefault(key, 999), value);
    // In narrower keys the cast drops bit 32 and leaves a neighbour, such as 7 for 6. It may or
    // may not be in the map, so the map decides what is expected.
    const auto other = static_cast<Key>(key ^ 0x100000001);  // For 64 bits, a key with the same hash.
    EXPECT_EQ(dictionary.ContainsKey(other), model.contains(other));
  }
}

// Fixes the key type, as the helper takes templates with one parameter.
template <class TValue>
using Generic = FrozenDictionary<std::int64_t, TValue>;

TEST(FrozenDictionary, EveryIntegerKindAgreesWithAMap) {
  ExpectAgreementWithAMap<FrozenByteKeyDictionary, std::uint8_t>();
  ExpectAgreementWithAMap<FrozenSByteKeyDictionary, std::int8_t>();
  ExpectAgreementWithAMap<FrozenInt16KeyDictionary, std::int16_t>();
  ExpectAgreementWithAMap<FrozenUInt16KeyDictionary, std::uint16_t>();
  ExpectAgreementWithAMap<FrozenInt32KeyDictionary, std::int32_t>();
  ExpectAgreementWithAMap<FrozenUInt32KeyDictionary, std::uint32_t>();
  ExpectAgreementWithAMap<FrozenInt64KeyDictionary, std::int64_t>();
  ExpectAgreementWithAMap<FrozenUInt64KeyDictionary, std::uint64_t>();
  ExpectAgreementWithAMap<Generic, std::int64_t>();
}

TEST(FrozenDictionary, BucketCountsArePowersOfTwoUpToALimit) {
  // The size is divided by the load factor and rounded up to a power of two, with 8 as the least:
  // 12 / 0.75 is 16 exactly, while 13 / 0.75 is 17.3 and needs 32. The last pair reaches 2^30
  // exactly.
  const std::pair<int, int> cases[] = {
      {0, 8}, {6, 8}, {7, 16}, {12, 16}, {13, 32}, {97, 256}, {805'306'368, 1 << 30}};
  for (const auto& [size, buckets] : cases)
    EXPECT_EQ(detail::CalculateCapacity(size, 0.75f), buckets) << size;
  // 805'307'000 / 0.75 lies just above 2^30, and the next power of two does not fit in an int.
  for (const int size : {805'307'000, INT_MAX, -1})
    EXPECT_THROW(detail::CalculateCapacity(size, 0.75f), ArgumentOutOfRangeError);
}

// The longest chain when `count` keys, the multiples of 2^shift, are put in the buckets a build makes for
// them.
template <class Key>
int LongestChainOfRegularKeys(int count, int shift) {
  std::vector<int> chains(detail::CalculateCapacity(count, 0.75f));
  for (int i = 0; i < count; ++i) {
    // The shift is done on the unsigned type, where bits pushed off the top are dropped instead of
    // overflowing.
    const auto key = static_cast<Key>(static_cast<std::make_unsigned_t<Key>>(i) << shift);
    // The number of buckets is a power of two, so the mask gives the remainder.
    ++chains[detail::IntegerKeyTraits<Key>::Hash(key) & (chains.size() - 1)];
  }
  return *std::max_element(chains.begin(), chains.end());
}

TEST(FrozenDictionary, RegularKeysSpreadOverTheBuckets) {
  // A hundred keys get 256 buckets. Unmixed, the multiples of 2^10 would all fall into bucket 0,
  // as their low eight bits are zero.
  for (const int count : {100, 1'000, 10'000}) {
    for (const int shift : {0, 3, 10, 16})
      EXPECT_LE(LongestChainOfRegularKeys<int>(count, shift), 6) << shift;
    // Shifts of 32 and 40 leave the low half of the key empty, so the high half has to reach the
    // bucket number.
    for (const int shift : {10, 32, 40}) EXPECT_LE(LongestChainOfRegularKeys<std::uint64_t>(count, shift), 6);
  }
}

TEST(FrozenDictionary, GrowsForASourceWithoutACount) {
  std::forward_list<int> keys;
  // A forward_list can't tell its size. The keys run from -400 to 392 in steps of 8, so 400 is the
  // next one and is absent.
  for (int i = -50; i < 50; ++i) keys.push_front(8 * i);
  const auto dictionary = FrozenInt32KeyDictionary<int>::Create(keys, std::identity());
  for (const int key : keys) EXPECT_EQ(dictionary[key], key);
  EXPECT_FALSE(dictionary.ContainsKey(400));
}

TEST(FrozenDictionary, ARepeatedKeyStopsTheBuildAfterBothSelectors) {
  const std::int8_t keys[] = {-5, 3, -5, 9};
  std::string calls;
  // The comma notes the call and then returns the element.
  const auto key = [&](std::int8_t each) { return calls += 'k', each; };
  const auto value = [&](std::int8_t each) { return calls += 'v', each; };
  EXPECT_THAT([&] { FrozenSByteKeyDictionary<int>::Create(keys, key, value); },
              ThrowsMessage<ArgumentError>(StrEq("Key was already exists. Key:-5")));
  // The third element repeats -5, yet its value is selected before the build stops; 9 is not
  // reached.
  EXPECT_EQ(calls, "kvkvkv");
}

TEST(FrozenDictionary, ANullSelectorMattersOnlyWhenThereIsAnElement) {
  using Dictionary = FrozenInt32KeyDictionary<int>;
  // A null function pointer does no harm until an element needs it, whereas a null source is
  // refused with an error of its own.
  int (*none)(int) = nullptr;
  EXPECT_FALSE(Dictionary::Create(std::vector<int>(), none).ContainsKey(0));
  EXPECT_THROW(Dictionary::Create(std::vector{1}, none), NullReferenceError);
  EXPECT_THROW(Dictionary::Create(static_cast<std::vector<int>*>(nullptr), none), ArgumentNullError);
}

TEST(FrozenDictionary, TextKeysAreOrdinalAndNeverNull) {
  std::vector<Item> items{{"rope", 1}, {"Rope", 2}, {"", 3}};
  const auto frozen = FrozenStringKeyDictionary<int>::Create(items, &Item::name, &Item::id);
  const IReadOnlyDictionary<std::string, int>& dictionary = frozen;
  int id = -1;
  EXPECT_TRUE(dictionary.TryGetValue("Rope", id));
  EXPECT_EQ(id, 2);
  EXPECT_FALSE(dictionary.TryGetValue("ROPE", id));
  // A failed lookup resets the output to 0, overwriting the 2 found before.
  EXPECT_EQ(id, 0);
  EXPECT_EQ(dictionary[std::string()], 3);
  EXPECT_THROW(dictionary["rop"], KeyNotFoundError);
  EXPECT_THROW(dictionary.ContainsKey(nullptr), NullReferenceError);
  EXPECT_THROW(dictionary.Keys(), NotImplementedError);

  items.push_back({nullptr, 4});
  // Without a value selector the element itself becomes the value. The null name is met while
  // building, so Create throws.
  EXPECT_THROW(FrozenStringKeyDictionary<Item>::Create(items, &Item::name), NullReferenceError);
}

TEST(FrozenDictionary, TheGenericKindTakesANullKeyLikeAnyOther) {
  using Key = std::optional<int>;
  using Dictionary = FrozenDictionary<Key, Key>;
  EXPECT_TRUE(Dictionary::Create(std::vector<Key>{1, {}}, std::identity()).ContainsKey(std::nullopt));
  // Two empty optionals are the same key twice, and a null key adds no text after "Key:".
  EXPECT_THAT([] { Dictionary::Create(std::vector<Key>(2), std::identity()); },
              ThrowsMessage<ArgumentError>(StrEq("Key was already exists. Key:")));
}

}  // namespace
}  // namespace Vandrel
