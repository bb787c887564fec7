// Registered types to and from bytes (CBOR). Unlike JSON it keeps every value exactly. A record is a map of
// its saved fields, so one that has since gained or lost a field still reads.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/registry.h"

namespace platform::BinarySerializer {

using Bytes = std::vector<std::uint8_t>;

// A std::map or std::unordered_map. It can be the whole value, but not a field or an element.
template <class T>
concept TextKeyedMap = std::same_as<typename T::key_type, std::string> && requires {
  typename T::mapped_type;
};

namespace detail {
Bytes Encode(Instance value);
Bytes EncodeMap(std::span<const std::pair<std::string, Instance>> entries);
void Decode(std::span<const std::uint8_t> bytes, Instance target);
void DecodeMap(std::span<const std::uint8_t> bytes, const Delegate<Instance(const std::string&)>& addEntry);

template <class T>
Instance Typed(const T& value) {
  return {const_cast<T*>(&value), &TypeOf<T>()};
}
}  // namespace detail

// The not-supported error for what could not be read back: a reference, an event, an engine object, a class
// without saved fields, or records nested too deeply.
template <class T>
Bytes Serialize(const T& value) {
  if constexpr (TextKeyedMap<T>) {
    std::vector<std::pair<std::string, Instance>> entries;
    for (const auto& [key, entry] : value) entries.emplace_back(key, detail::Typed(entry));
    return detail::EncodeMap(entries);
  } else {
    return detail::Encode(detail::Typed(value));
  }
}

// The format error for bytes that are damaged or hold something else.
template <class T>
T Deserialize(std::span<const std::uint8_t> bytes) {
  T value{};
  if constexpr (TextKeyedMap<T>) {
    detail::DecodeMap(bytes, [&](const std::string& key) { return detail::Typed(value[key]); });
  } else {
    detail::Decode(bytes, detail::Typed(value));
  }
  return value;
}

}  // namespace platform::BinarySerializer
