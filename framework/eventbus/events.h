// Keyed events: a key of any type, with or without data, heard by every IListener<IEvent<TKey>>.
//
//   SendEvent(bus, Fight::Hit);   SendEvent(bus, Fight::Hit, 5);   SendEvent(bus, Fight::Hit, {5, "sword"});
//   const auto [damage, weapon] = GetData<int, std::string>(event);      // in a listener's React
#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/eventbus/bus.h"

namespace Vandrel::EventBus {

using DataValues = std::vector<platform::Value>;

// A text literal travels as a std::string.
template <class T>
using Carried = std::conditional_t<std::is_convertible_v<const T&, const char*>, std::string, T>;

template <class T>
concept NoCheck = !CheckLike<T>;

class IEventBase {
 public:
  virtual ~IEventBase() = default;
  virtual std::string ToString() const = 0;
};

template <class TKey>
class IEvent : public virtual IEventBase {
 public:
  virtual const TKey& Key() const = 0;
};

template <class TData>
class IEventData : public virtual IEventBase {
 public:
  virtual const TData& Data() const = 0;
};

template <class TKey>
class Event : public virtual IEvent<TKey> {
 public:
  explicit Event(TKey key) : key_(std::move(key)) {}
  std::string ToString() const override { return TextOf(key_); }
  const TKey& Key() const final { return key_; }

 private:
  TKey key_;
};

template <class TKey, class TData>
class EventData : public Event<TKey>, public IEventData<TData> {
 public:
  EventData(TKey key, TData data) : Event<TKey>(std::move(key)), data_(std::move(data)) {}
  const TData& Data() const final { return data_; }

  std::string ToString() const override {
    std::string text = Event<TKey>::ToString() + ' ';
    if constexpr (std::is_same_v<TData, DataValues>) {
      for (const platform::Value& value : data_) text += ' ' + TextOf(value);
    } else {
      text += ' ' + TextOf(data_);
    }
    return text;
  }

 private:
  TData data_;
};

namespace detail {

template <class TKey>
using KeyedAs = IEvent<Carried<TKey>>;
template <class TKey, class TData>
using DataEvent = EventData<Carried<TKey>, Carried<TData>>;

template <class T>
T ConvertElement(const platform::Value& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    if (value.IsNull()) return {};
  }
  return value.As<T>();
}

}  // namespace detail

namespace EventExtensions {

// The target is a bus, or one listener of the key's type, whose error then reaches the sender.
template <class Target, class TKey>
void SendEvent(Target& target, const TKey& key) {
  Extensions::Send<detail::KeyedAs<TKey>>(target, Event<Carried<TKey>>(key));
}

template <class Target, NoCheck TKey, class TData = DataValues>
void SendEvent(Target& target, const TKey& key, const TData& data) {
  Extensions::Send<detail::KeyedAs<TKey>>(target, detail::DataEvent<TKey, TData>(key, data));
}

template <CheckLike TCheck, class TKey>
void SendEvent(IEventBus& bus, const TCheck& check, const TKey& key) {
  Extensions::Send<detail::KeyedAs<TKey>>(bus, Event<Carried<TKey>>(key), check);
}

template <class TKey, class TData = DataValues>
void SendEvent(IEventBus& bus, const TKey& key, const Check& check, const TData& data) {
  Extensions::Send<detail::KeyedAs<TKey>>(bus, detail::DataEvent<TKey, TData>(key, data), check);
}

// The invalid-cast error when the event carries no data of exactly that type.
template <class TData>
const TData& GetData(const IEventBase& event) {
  return detail::CheckedCast<const IEventData<TData>>(event).Data();
}

// The first few data values; the index error when there are too few.
template <class... T>
requires(sizeof...(T) >= 2) std::tuple<T...> GetData(const IEventBase& event) {
  const DataValues& values = GetData<DataValues>(event);
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::tuple<T...>{detail::ConvertElement<T>(platform::At(values, I))...};
  }
  (std::index_sequence_for<T...>());
}

// These two clear their outputs when they give false.
template <class TData>
bool TryGetData(const IEventBase& event, TData& data) {
  const auto* carrier = dynamic_cast<const IEventData<TData>*>(&event);
  data = carrier ? carrier->Data() : TData();
  return carrier != nullptr;
}

template <class... T>
requires(sizeof...(T) >= 2) bool TryGetData(const IEventBase& event, T&... data) {
  try {
    std::tie(data...) = GetData<T...>(event);
    return true;
  } catch (const platform::Exception&) {
    std::tie(data...) = std::tuple<T...>();
    return false;
  }
}

}  // namespace EventExtensions
}  // namespace Vandrel::EventBus
