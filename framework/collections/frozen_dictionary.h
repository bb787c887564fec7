// Hash dictionaries that are built in one call and then only answer look-ups, from any number of threads.
//
//   const auto byId = FrozenInt32KeyDictionary<Item>::Create(items, &Item::id);
//   const auto prices = FrozenStringKeyDictionary<int>::Create(items, &Item::name, &Item::price);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/collections/frozen_keys.h"
#include "framework/util/collections.h"
#include "framework/util/read_only_array.h"
#include "framework/util/text_of.h"

namespace Vandrel {

template <class TKey, class TValue>
class IReadOnlyDictionary : public IEnumerable {
 public:
  virtual bool ContainsKey(KeyArgument<TKey> key) const = 0;
  // A missing key sets `value` to its default.
  virtual bool TryGetValue(KeyArgument<TKey> key, TValue& value) const = 0;
  // A missing key is the key-not-found error.
  virtual const TValue& operator[](KeyArgument<TKey> key) const = 0;
  virtual std::vector<TKey> Keys() const = 0;
  virtual std::vector<TValue> Values() const = 0;
  virtual int Count() const = 0;
  virtual std::unique_ptr<IEnumeratorOf<std::pair<TKey, TValue>>> GetEnumerator() const = 0;
};

namespace detail {

// The number of buckets: a power of two, at least 8. The out-of-range error where it would pass 2^30.
int CalculateCapacity(int collectionSize, float loadFactor);

[[noreturn]] void ThrowKeyNotFound();
[[noreturn]] void ThrowNotEnumerable();

// Chains of entries, oldest first, hang from the buckets. The entries lie in one array and link by index.
template <class TKey, class TValue, class Traits>
class FrozenTable final : public IReadOnlyDictionary<TKey, TValue> {
 public:
  using Key = KeyArgument<TKey>;

  // The source is a list or an array, or a pointer to one. A repeated key is the argument error.
  template <class Source, class KeySelector, class ValueSelector>
  static FrozenTable Create(const Source& source, KeySelector keySelector, ValueSelector valueSelector) {
    const int count = C::CountIfMaterialized(source).value_or(4);
    FrozenTable table(CalculateCapacity(count, kLoadFactor), kLoadFactor);
    table.entries_.reserve(count);
    for (const auto& element : *C::detail::AddressOf(source)) {
      const TKey key(static_cast<Key>(Select(keySelector, element)));
      if (!table.TryAddInternal(key, Select(valueSelector, element))) {
        throw platform::ArgumentError("Key was already exists. Key:" + TextOf(key));
      }
    }
    return table;
  }

  template <class Source, class KeySelector>
  static FrozenTable Create(const Source& source, KeySelector keySelector) {
    return Create(source, std::move(keySelector), PassThrough);
  }

  bool ContainsKey(Key key) const override { return Find(key) != nullptr; }

  bool TryGetValue(Key key, TValue& value) const override {
    const Entry* entry = Find(key);
    value = entry ? entry->value : TValue();
    return entry != nullptr;
  }

  const TValue& operator[](Key key) const override {
    const Entry* entry = Find(key);
    if (!entry) ThrowKeyNotFound();
    return entry->value;
  }

  TValue GetValueOrDefault(Key key, TValue defaultValue) const {
    const Entry* entry = Find(key);
    return entry ? entry->value : std::move(defaultValue);
  }

  int Count() const override { return static_cast<int>(entries_.size()); }

  // It can't be walked: these four are the not-implemented error.
  std::vector<TKey> Keys() const override { ThrowNotEnumerable(); }
  std::vector<TValue> Values() const override { ThrowNotEnumerable(); }
  std::unique_ptr<IEnumeratorOf<std::pair<TKey, TValue>>> GetEnumerator() const override {
    ThrowNotEnumerable();
  }
  std::unique_ptr<IEnumerator> EnumerateBoxed() const override { ThrowNotEnumerable(); }

 private:
  using Link = std::uint32_t;
  static constexpr Link kNone = ~Link{0};
  static constexpr float kLoadFactor = 0.75f;

  struct Entry {
    TKey key;
    TValue value;
    std::uint32_t hash;  // Read only when the buckets grow.
    Link next = kNone;
  };

  FrozenTable(int bucketSize, float loadFactor) : _buckets(bucketSize, kNone), _loadFactor(loadFactor) {}

  static const TValue& PassThrough(const TValue& value) { return value; }

  template <class Selector, class Element>
  static auto Select(Selector& selector, const Element& element) {
    if constexpr (std::is_pointer_v<Selector> || std::is_member_pointer_v<Selector>) {
      if (!selector) platform::ThrowNullReference();
    }
    return std::invoke(selector, element);
  }

  std::size_t BucketOf(std::uint32_t hash) const { return hash & (_buckets.size() - 1); }

  const Entry* Find(Key key) const {
    if (_buckets.empty()) return nullptr;  // It has been moved from.
    for (Link link = _buckets[BucketOf(Traits::Hash(key))]; link != kNone; link = entries_[link].next) {
      if (entries_[link].key == key) return &entries_[link];
    }
    return nullptr;
  }

  bool TryAddInternal(const TKey& key, TValue value) {
    // Only a source that can't tell its count outgrows the buckets.
    if (const int need = CalculateCapacity(Count() + 1, _loadFactor); std::ssize(_buckets) < need) {
      _buckets.assign(need, kNone);
      for (Link link = 0; link < entries_.size(); ++link) AddToBuckets(link);
    }
    entries_.push_back({key, std::move(value), Traits::Hash(key)});
    if (AddToBuckets(static_cast<Link>(entries_.size() - 1))) return true;
    entries_.pop_back();
    return false;
  }

  // Puts an entry at the end of its chain, unless the chain has its key already.
  bool AddToBuckets(Link added) {
    Entry& newEntry = entries_[added];
    Link* link = &_buckets[BucketOf(newEntry.hash)];
    for (; *link != kNone; link = &entries_[*link].next) {
      if (entries_[*link].key == newEntry.key) return false;
    }
    newEntry.next = kNone;
    *link = added;
    return true;
  }

  std::vector<Link> _buckets;
  std::vector<Entry> entries_;
  float _loadFactor;
};

template <class TKey, class TValue>
using FrozenIntegerTable = FrozenTable<TKey, TValue, IntegerKeyTraits<TKey>>;

}  // namespace detail

// For any key that has std::hash and ==.
template <class TKey, class TValue>
using FrozenDictionary = detail::FrozenTable<TKey, TValue, detail::DefaultKeyTraits<TKey>>;

template <class TValue>
using FrozenByteKeyDictionary = detail::FrozenIntegerTable<std::uint8_t, TValue>;
template <class TValue>
using FrozenSByteKeyDictionary = detail::FrozenIntegerTable<std::int8_t, TValue>;
template <class TValue>
using FrozenInt16KeyDictionary = detail::FrozenIntegerTable<std::int16_t, TValue>;
template <class TValue>
using FrozenUInt16KeyDictionary = detail::FrozenIntegerTable<std::uint16_t, TValue>;
template <class TValue>
using FrozenInt32KeyDictionary = detail::FrozenIntegerTable<std::int32_t, TValue>;
template <class TValue>
using FrozenUInt32KeyDictionary = detail::FrozenIntegerTable<std::uint32_t, TValue>;
template <class TValue>
using FrozenInt64KeyDictionary = detail::FrozenIntegerTable<std::int64_t, TValue>;
template <class TValue>
using FrozenUInt64KeyDictionary = detail::FrozenIntegerTable<std::uint64_t, TValue>;
template <class TValue>
using FrozenStringKeyDictionary = detail::FrozenTable<std::string, TValue, detail::TextKeyTraits>;

}  // namespace Vandrel
