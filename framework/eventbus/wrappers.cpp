/*
 * Makes, calls and retires the wrappers that stand for single subscriptions. Create takes one from
 * its pool, and Setup links it into a chain that starts in the target. Invoke delivers a message
 * through it and logs what the receiver throws. Dispose has the bus forget it, unlinks it and
 * gives it back to the pool. A target that ends disposes its whole chain, so no active wrapper
 * outlives it.
 */
#include "framework/eventbus/wrappers.h"

#include <deque>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/eventbus/event_bus_impl.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/type_name.h"

using namespace platform;

namespace Vandrel::EventBus {
namespace {

// The state of this file is never freed: subscribers and buses in static storage use it as they end.
template <class T>
T& Lasting() {
  // Built at first use, so static initialisers may call in whatever the order in which the files
  // are initialised.
  static T& instance = *new T;
  return instance;
}

struct DefaultSubscriberName final : ISubscriberName {
  const std::string& Name() const override { return empty; }
  std::string empty;
};

struct DefaultSubscriberPriority final : ISubscriberPriority {
  int Priority() const override { return 0; }
};

template <class Provider, class Default>
const Provider* ProviderFor(const ISubscriber& target) {
  const auto* own = dynamic_cast<const Provider*>(&target);
  return own ? own : &Lasting<Default>();
}

template <class Wrapper>
class WrappersPool {
 public:
  WrappersPool() { free_.reserve(kInitialCapacity); }

  Wrapper& Take() {
    if (free_.empty()) return all_.emplace_back();
    Wrapper& wrapper = *free_.back();
    free_.pop_back();
    return wrapper;
  }
  void Return(Wrapper& wrapper) { free_.push_back(&wrapper); }

 private:
  static constexpr std::size_t kInitialCapacity = 512;
  // A deque grows at its end without moving its elements, so pointers to wrappers stay valid.
  std::deque<Wrapper> all_;
  std::vector<Wrapper*> free_;
};

struct SubscriberTypes {
  std::vector<const EventType*> declared;
  std::unordered_map<std::type_index, std::vector<const EventType*>> byClass;
};

std::string EntryText(std::string_view name, const std::type_info& targetClass, const EventType* key) {
  if (!key) return Format("Bus: <Name> {0}, <Type> {1}", name, DottedName(targetClass));
  return Format("Sub: <Name> {0}, <Type> {1}, <Key> {2}", name, DottedName(targetClass),
                DottedName(key->info));
}

}  // namespace

ISubscriber::~ISubscriber() {
  while (subscriptions_) subscriptions_->Dispose();
}

bool detail::DeclareEventType(const EventType& type) {
  Lasting<SubscriberTypes>().declared.push_back(&type);
  return true;
}

// An instance has declared all the types of its class by the time it exists.
std::span<const EventType* const> Extensions::EventTypesOf(ISubscriber& listener) {
  auto& types = Lasting<SubscriberTypes>();
  const auto [entry, isNew] = types.byClass.try_emplace(typeid(listener));
  if (isNew) {
    for (const EventType* type : types.declared) {
      if (type->isDeclaredBy(listener)) entry->second.push_back(type);
    }
  }
  // The list is filled once and stays where it is when the map grows, so the span stays valid.
  return entry->second;
}

int SubscriberWrapperComparer::Compare(const ISubscriberWrapper& x, const ISubscriberWrapper& y) {
  const int first = x.Order(), second = y.Order();
  // A plain first - second could overflow. Orders 3 and 5 give 0 - 1 = -1, equal ones 0.
  return (first > second) - (first < second);
}

void PooledWrapper::Setup(ISubscriber& target) {
  target_ = &target;
  m_Name = ProviderFor<ISubscriberName, DefaultSubscriberName>(target);
  m_Priority = ProviderFor<ISubscriberPriority, DefaultSubscriberPriority>(target);
  // The newest becomes the head. This overwrites the wrapper's link, so it must not be in a chain
  // already.
  nextOfTarget_ = std::exchange(target.subscriptions_, this);
}

void PooledWrapper::Dispose() {
  if (!IsActive()) return;
  // Cleared before the call, while target_ and key_ still say which subscription is ending.
  if (filedIn_) std::exchange(filedIn_, nullptr)->Forget(*this);
  // Walks the links themselves, so taking out the head needs no case of its own.
  PooledWrapper** link = &target_->subscriptions_;
  while (*link != this) link = &(*link)->nextOfTarget_;
  *link = nextOfTarget_;

  target_ = nullptr;
  m_Name = nullptr;
  m_Priority = nullptr;
  // Raised before the pool can hand the wrapper out again: a dispatch that noted 4 finds 5 and
  // knows that its subscription is over.
  ++generation_;
  ReturnToPool();
}

bool PooledWrapper::Equals(const ISubscriberWrapper& other) const {
  if (typeid(other) != typeid(*this)) detail::ThrowInvalidCast(typeid(other), typeid(*this));
  // The key plays no part, so one subscriber's wrappers for two event types are equal, and so are
  // their hashes.
  return other.Target() == target_;
}

std::size_t PooledWrapper::GetHashCode() const { return std::hash<const ISubscriber*>()(target_); }

std::string PooledWrapper::ToString() const {
  const ISubscriber& target = Deref(target_);
  return EntryText(Name(), typeid(target), key_);
}

template <class Call>
void PooledWrapper::CallLogged(Call call) {
  // A receiver may end its own subscription, or its life, before it throws. Its name can't be read then.
  const ISubscriber& target = Deref(target_);
  // A type_info outlives the object, so the class can be logged even when the receiver is gone.
  const std::type_info& targetClass = typeid(target);
  const EventType* const key = key_;
  const std::uint32_t generation = generation_;
  try {
    call();
  } catch (...) {
    const std::string name = generation == generation_ ? Name() : std::string();
    Log::Error(Format("{0}; Exception: {1}", EntryText(name, targetClass, key), Log::CurrentExceptionText()));
  }
}

SubscriberWrapper& SubscriberWrapper::Create(ISubscriber& subscriber, const EventType& key) {
  SubscriberWrapper& wrapper = Lasting<WrappersPool<SubscriberWrapper>>().Take();
  wrapper.Setup(subscriber);
  wrapper.key_ = &key;
  wrapper.listener_ = key.asListener(subscriber);
  wrapper.object_ = Ref<ISubscriber>(&subscriber).GetHandle();
  return wrapper;
}

void SubscriberWrapper::Invoke(const Message& message) {
  if (object_.IsSet() && !object_.IsAlive()) return;
  // listener_ was cast for key_ alone, so a message of another type gets null instead of a pointer
  // that doesn't fit it.
  CallLogged([&] { message.DeliverTo(*Target(), &message.Type() == key_ ? listener_ : nullptr); });
}

void SubscriberWrapper::ReturnToPool() { Lasting<WrappersPool<SubscriberWrapper>>().Return(*this); }

SubscriberBusWrapper& SubscriberBusWrapper::Create(IEventBus& bus, int index) {
  SubscriberBusWrapper& wrapper = Lasting<WrappersPool<SubscriberBusWrapper>>().Take();
  wrapper.Setup(bus);
  wrapper.index_ = index;
  wrapper.bus_ = &bus;
  return wrapper;
}

void SubscriberBusWrapper::Invoke(const Message& message) {
  // The child bus runs its own dispatch in here. An error that leaves it is logged as "Bus:",
  // since key_ is null.
  CallLogged([&] { bus_->Dispatch(message); });
}

void SubscriberBusWrapper::ReturnToPool() { Lasting<WrappersPool<SubscriberBusWrapper>>().Return(*this); }

}  // namespace Vandrel::EventBus
