// One subscription each. Wrappers come from pools and are never freed, so a dispatch may hold one whose
// subscription has ended; the generation tells it so, even when the wrapper serves another by then.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "framework/eventbus/bus.h"

namespace Vandrel::EventBus {

class EventBusImpl;

class ISubscriberWrapper {
 public:
  virtual ~ISubscriberWrapper() = default;
  virtual int Order() const = 0;
  // The add number, which orders listeners and child buses of equal Order against each other.
  virtual int Index() const = 0;
  virtual ISubscriber* Target() const = 0;
  // Logs the receiver's error instead of passing it on.
  virtual void Invoke(const Message& message) = 0;
  virtual std::string ToString() const = 0;
};

struct SubscriberWrapperComparer {
  static int Compare(const ISubscriberWrapper& x, const ISubscriberWrapper& y);
  int operator()(const ISubscriberWrapper* x, const ISubscriberWrapper* y) const { return Compare(*x, *y); }
};

// What the two kinds share.
class PooledWrapper : public ISubscriberWrapper {
 public:
  PooledWrapper(const PooledWrapper&) = delete;
  PooledWrapper& operator=(const PooledWrapper&) = delete;

  // Name and order are read from the target at every use.
  const std::string& Name() const { return platform::Deref(m_Name).Name(); }
  int Order() const final { return platform::Deref(m_Priority).Priority(); }
  int Index() const final { return index_; }
  ISubscriber* Target() const final { return target_; }
  bool IsActive() const { return target_ != nullptr; }
  std::uint32_t Generation() const { return generation_; }

  // The same target. A wrapper of the other kind is the invalid-cast error.
  bool Equals(const ISubscriberWrapper& other) const;
  std::size_t GetHashCode() const;
  std::string ToString() const final;
  // Ends the subscription and returns the wrapper to its pool.
  void Dispose();

 protected:
  PooledWrapper() = default;
  void Setup(ISubscriber& target);
  template <class Call>
  void CallLogged(Call call);

  const EventType* key_ = nullptr;  // Null for a child bus.
  int index_ = 0;

 private:
  friend class EventBusImpl;
  virtual void ReturnToPool() = 0;

  const ISubscriberName* m_Name = nullptr;
  const ISubscriberPriority* m_Priority = nullptr;
  ISubscriber* target_ = nullptr;
  PooledWrapper* nextOfTarget_ = nullptr;
  EventBusImpl* filedIn_ = nullptr;
  std::uint32_t generation_ = 0;
};

// One subscriber, for one type of event.
class SubscriberWrapper final : public PooledWrapper {
 public:
  static SubscriberWrapper& Create(ISubscriber& subscriber, const EventType& key);

  const EventType& Key() const { return *key_; }
  ISubscriber* Subscriber() const { return Target(); }
  // An engine object that has been destroyed is skipped.
  void Invoke(const Message& message) override;

 private:
  void ReturnToPool() override;

  void* listener_ = nullptr;
  platform::Handle object_;
};

// One child bus.
class SubscriberBusWrapper final : public PooledWrapper {
 public:
  static SubscriberBusWrapper& Create(IEventBus& bus, int index);

  IEventBus* Bus() const { return IsActive() ? bus_ : nullptr; }
  void Invoke(const Message& message) override;

 private:
  void ReturnToPool() override;

  IEventBus* bus_ = nullptr;
};

namespace Extensions {

// Worked out once for each class.
std::span<const EventType* const> EventTypesOf(ISubscriber& listener);

// Hands `take` a fresh wrapper for each of the listener's event types, to file or to dispose.
template <class Take>
void ExtractWrappers(ISubscriber& listener, Take take) {
  for (const EventType* type : EventTypesOf(listener)) take(&SubscriberWrapper::Create(listener, *type));
}

}  // namespace Extensions
}  // namespace Vandrel::EventBus
