// Helpers for dictionaries: std::unordered_map, std::map and their like.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/util/collections.h"
#include "platform/core/format.h"

namespace Vandrel::C {
namespace detail {

// Add deduces D as a reference when given a named dictionary, and a reference has no key_type;
// Pointee leads to the type behind it.
template <class D>
using KeyOf = typename Pointee<D>::key_type;
template <class D>
using MappedOf = typename Pointee<D>::mapped_type;

// Asks the type itself through has_value() or IsNull() before trying a comparison with nullptr.
// Requiring that comparison keeps plain numbers out, so a stored 0 or false does not count as
// null.
template <class T>
bool IsNull([[maybe_unused]] const T& value) {
  if constexpr (requires { value.has_value(); }) {
    return !value.has_value();
  } else if constexpr (requires { value.IsNull(); }) {
    return value.IsNull();
  } else if constexpr (requires {
                         !value;
                         value == nullptr;
                       }) {
    return !value;
  } else {
    return false;
  }
}

}  // namespace detail

// False, with the stored value left alone, when the key is already there.
template <class D>
bool Add(D&& dictionary, const detail::KeyOf<D>& key, detail::MappedOf<D> value) {
  return detail::Required(dictionary, "dictionary").try_emplace(key, std::move(value)).second;
}

template <class Keys, class Values>
auto MakeDictionary(const Keys& keys, const Values& values) {
  const auto& keyList = detail::Required(keys, "keys");
  const auto& valueList = detail::Required(values, "values");
  // The loop below uses one index for both lists, so it relies on their sizes being equal.
  if (std::size(keyList) != std::size(valueList))
    throw platform::ArgumentError("Size keys and size values diffirent!");
  std::unordered_map<detail::ElementOf<Keys>, detail::ElementOf<Values>> dictionary;
  for (int i = 0; i < detail::Count(keyList); ++i) {
    // Add refuses a key it already holds: the keys 7, 8, 7 fail at index 2.
    if (!Add(dictionary, keyList[i], valueList[i]))
      throw platform::ArgumentError(platform::Format("The key at index {0} has already been added.", i));
  }
  return dictionary;
}

// A new dictionary to which the same pairs were added in a shuffled order.
template <detail::Dictionary D>
[[nodiscard]] D Shuffle(const D& source) {
  // The keys in these pairs are not const, as they are in a map's own entries, so the pairs can be
  // swapped.
  std::vector<std::pair<detail::KeyOf<D>, detail::MappedOf<D>>> pairs(source.begin(), source.end());
  Shuffle(pairs);
  return D(pairs.begin(), pairs.end());
}

// Returns a copy, so changing the result leaves the dictionary alone. A stored null is returned as
// it is; only a missing key gives the default.
template <detail::Dictionary D>
detail::MappedOf<D> Get(const D& source, const detail::KeyOf<D>& key, detail::MappedOf<D> defaultValue = {}) {
  const auto found = source.find(key);
  return found == source.end() ? defaultValue : found->second;
}

template <detail::Dictionary D>
detail::MappedOf<D> GetOrDefault(const D& dictionary, const detail::KeyOf<D>& key,
                                 detail::MappedOf<D> defaultOverride = {}) {
  return Get(dictionary, key, std::move(defaultOverride));
}

// A null dictionary and a missing key give the same empty value.
template <detail::Dictionary D>
detail::MappedOf<D> GetNullable(const D* source, const detail::KeyOf<D>& key) {
  return source ? Get(*source, key) : detail::MappedOf<D>{};
}

// The stored value; when there is none, or it is null, newValue() is stored first.
template <detail::Dictionary D, class Factory>
detail::MappedOf<D>& Ensure(D& source, const detail::KeyOf<D>& key, Factory newValue) {
  const auto found = source.find(key);
  if (found != source.end() && !detail::IsNull(found->second)) return found->second;
  // insert_or_assign covers both cases, since a plain insert would keep a stored null. The factory
  // runs only when this line is reached.
  return source.insert_or_assign(key, newValue()).first->second;
}

template <detail::Dictionary D>
requires detail::List<detail::MappedOf<D>> detail::MappedOf<D>
&EnsureList(D& source, const detail::KeyOf<D>& key) { return source[key]; }

// The first key that holds `value`, or the default key.
template <detail::Dictionary D>
detail::KeyOf<D> GetKeyForValue(const D& dict, const detail::MappedOf<D>& value) {
  // Walks the entries one by one, in an order that an unordered map does not specify; with several
  // matches, any of them may come first.
  for (const auto& [key, stored] : dict) {
    if (stored == value) return key;
  }
  return {};
}

}  // namespace Vandrel::C
