// The save store: values by key, held encoded in memory and written whole to one file for each profile
// whenever the application loses focus. Main thread only. In a world without a data folder nothing reaches
// the disk.
#pragma once

#include <string>
#include <string_view>

#include "framework/util/error.h"
#include "platform/core/binary_serializer.h"

namespace Vandrel::Data {

struct DataSegment {
  static void Describe(platform::TypeBuilder<DataSegment>& type);

  platform::BinarySerializer::Bytes value;
};

// Raised before every write of the file, so that listeners can put in their last values.
inline platform::Event<> OnSaveEvent;

// For the hub's start-up hook. If the file can't be read it throws, and the store stays uninitialised.
void Init();
bool IsInitialized();

// These three throw the I/O error, or before Init the invalid-operation error. A failure changes neither the
// profile nor the values in memory, and leaves the file whole.
// A file that can't be decoded gives an empty store; its bytes are kept in "<file>.damaged<number>".
void Load();
void Save();
void ChangeProfile(int value);  // Saves the present one first.

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

namespace detail {
const DataSegment* Find(const std::string& key);
void Put(const std::string& key, DataSegment segment);
}  // namespace detail

// In memory, until the next write of the file.
template <class T>
void Save(const std::string& key, const T& data) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    detail::Put(key, {platform::BinarySerializer::Serialize(std::string(data))});
  } else {
    detail::Put(key, {platform::BinarySerializer::Serialize(data)});
  }
}

// A fresh copy each time. Throws when there is no such key, and the format error when it holds another type.
template <class T>
T Load(const std::string& key) {
  const DataSegment* segment = detail::Find(key);
  if (!segment) throw Error::NotFound(key);
  return platform::BinarySerializer::Deserialize<T>(segment->value);
}

// Without the key: false, and T's default.
template <class T>
bool TryLoad(const std::string& key, T& data) {
  const bool found = HasKey(key);
  data = found ? Load<T>(key) : T{};
  return found;
}

}  // namespace Vandrel::Data
