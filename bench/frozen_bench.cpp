// One look-up among 10,000 random keys, or among regular keys, in a frozen dictionary and in the standard
// map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bench/allocation_counter.h"
#include "framework/collections/frozen_dictionary.h"

namespace {

constexpr std::size_t kKeys = 10'000;
constexpr std::size_t kQueries = 1 << 16;  // Too many for the branch predictor to learn by heart.

template <class Key>
std::vector<Key> RandomKeys() {
  // A fixed seed gives the same keys on every run, so that results can be compared.
  std::mt19937 random(1);
  std::unordered_set<Key> seen;
  std::vector<Key> keys;
  while (keys.size() < kKeys) {
    Key key{};
    if constexpr (std::is_same_v<Key, int>) {
      // The generator yields 32 unsigned bits, so about half of the keys come out negative.
      key = static_cast<int>(random());
    } else {
      // The length is 6 plus a remainder from 0 to 18, which makes 6 to 24 letters.
      key.resize(6 + random() % 19);
      for (char& letter : key) letter = static_cast<char>('a' + random() % 26);
    }
    // Drops repeats, so that the list ends with exactly kKeys distinct keys.
    if (seen.insert(key).second) keys.push_back(key);
  }
  return keys;
}

template <class Key, class LookUp>
void TimeLookUps(benchmark::State& state, const std::vector<Key>& keys, LookUp lookUp) {
  std::mt19937 random(2);
  std::vector<Key> queries(kQueries);
  // Every query is drawn from the keys, so only successful look-ups are timed. The queries are
  // made before the timed loop, which leaves out the cost of the generator and of copying strings.
  for (Key& query : queries) query = keys[random() % keys.size()];

  std::size_t next = 0;
  const bench::AllocationCounter allocations(state);
  // Wraps around after 65,536 queries, so the loop may run for any number of iterations.
  for (auto _ : state) benchmark::DoNotOptimize(lookUp(queries[next++ % kQueries]));
}

template <class Key, class Dictionary>
void Frozen(benchmark::State& state) {
  const auto keys = RandomKeys<Key>();
  // Every value is 1, since only the search matters; the key selector hands each key back as it
  // is.
  const auto dictionary = Dictionary::Create(keys, std::identity(), [](const Key&) { return 1; });
  TimeLookUps(state, keys, [&](const Key& key) { return dictionary[key]; });
}

template <class Key>
void UnorderedMap(benchmark::State& state) {
  const auto keys = RandomKeys<Key>();
  std::unordered_map<Key, int> map;
  for (const Key& key : keys) map[key] = 1;
  // Uses at() because operator[] would insert a missing key and needs a map that is not const.
  TimeLookUps(state, keys, [&](const Key& key) { return map.at(key); });
}

// The multiples of 1,024 up to the count given: keys whose low bits are all zero.
std::vector<int> RegularKeys(const benchmark::State& state) {
  std::vector<int> keys(static_cast<std::size_t>(state.range(0)));
  // The largest count, 10,000, ends at 9,999 * 1,024 = 10,238,976, well within an int.
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<int>(i) * 1024;
  return keys;
}

void FrozenRegular(benchmark::State& state) {
  const auto keys = RegularKeys(state);
  const auto dictionary =
      Vandrel::FrozenInt32KeyDictionary<int>::Create(keys, std::identity(), [](int) { return 1; });
  TimeLookUps(state, keys, [&](int key) { return dictionary[key]; });
}

void UnorderedMapRegular(benchmark::State& state) {
  const auto keys = RegularKeys(state);
  std::unordered_map<int, int> map;
  for (const int key : keys) map[key] = 1;
  TimeLookUps(state, keys, [&](int key) { return map.at(key); });
}

BENCHMARK_TEMPLATE(Frozen, int, Vandrel::FrozenInt32KeyDictionary<int>)->Name("Frozen/Int");
BENCHMARK_TEMPLATE(UnorderedMap, int)->Name("UnorderedMap/Int");
BENCHMARK_TEMPLATE(Frozen, std::string, Vandrel::FrozenStringKeyDictionary<int>)->Name("Frozen/String");
BENCHMARK_TEMPLATE(UnorderedMap, std::string)->Name("UnorderedMap/String");
// The same three sizes for both containers, so that their growth can be compared.
BENCHMARK(FrozenRegular)->Name("Frozen/Regular")->Arg(100)->Arg(1'000)->Arg(10'000);
BENCHMARK(UnorderedMapRegular)->Name("UnorderedMap/Regular")->Arg(100)->Arg(1'000)->Arg(10'000);

}  // namespace
