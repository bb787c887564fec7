/*
 * Delivers a message to listeners and child buses in one merged order. Listeners lie in a sorted
 * list for each event type and buses in a list of their own, and Dispatch steps through snapshots
 * of both. A filed wrapper points back to its dispatcher through filedIn_, and Forget takes it out
 * of its list when it is disposed. Listeners and buses draw their index from one counter, which
 * settles ties between them.
 */
#include "framework/eventbus/event_bus_impl.h"

#include "platform/core/log.h"
#include "platform/core/numeric.h"

using namespace platform;

namespace Vandrel::EventBus {
namespace {

using WrapperList = Utils::SortedCollection<PooledWrapper*>;

const WrapperList::Comparison& OrderComparer() {
  static const WrapperList::Comparison k_OrderComparer = SubscriberWrapperComparer();
  return k_OrderComparer;
}

// A list as it was when a dispatch began. Dispatches nest, so all snapshots lie on one stack, and sending
// allocates nothing once that has grown.
class Snapshot {
 public:
  explicit Snapshot(const WrapperList* list) : begin_(stack_.size()), next_(begin_) {
    if (list) {
      for (PooledWrapper* wrapper : *list) stack_.push_back({wrapper, wrapper->Generation()});
    }
    end_ = stack_.size();
  }
  // Cutting back to begin_ is right only because snapshots end in the reverse order of their
  // making.
  ~Snapshot() { stack_.resize(begin_); }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  // The first entry not yet served whose subscription still stands; null at the end.
  PooledWrapper* Current() {
    for (; next_ < end_; ++next_) {
      const Entry& entry = stack_[next_];
      if (entry.wrapper->Generation() == entry.generation) return entry.wrapper;
    }
    return nullptr;
  }

  // Current must have been called just before, as it moves next_ past ended entries. The wrapper
  // is read and next_ advanced before the reaction runs, so a nested dispatch may grow the stack.
  void InvokeCurrent(const Message& message) { stack_[next_++].wrapper->Invoke(message); }

 private:
  // A pooled wrapper can be ended and used again during a dispatch. The generation noted here then
  // no longer matches, and Current passes over the entry.
  struct Entry {
    PooledWrapper* wrapper;
    std::uint32_t generation;
  };

  static std::vector<Entry>& Stack() {
    static auto& stack = *new std::vector<Entry>;  // Never freed: a static's destructor may still send.
    return stack;
  }

  // Declared ahead of the positions because their initializers read its size. They are indexes,
  // since growth moves the entries.
  std::vector<Entry>& stack_ = Stack();
  std::size_t begin_, next_, end_;
};

bool GoesFirst(const PooledWrapper& listener, const PooledWrapper& bus) {
  const int comparison = SubscriberWrapperComparer::Compare(listener, bus);
  return comparison < 0 || (comparison == 0 && listener.Index() < bus.Index());
}

void DisposeFirstEqual(WrapperList& list, PooledWrapper& probe) {
  // Matches by Equals, as the probe is a different wrapper from the filed one. The list is not
  // touched after Dispose, which may take out its last entry and with it the list.
  const auto found =
      std::ranges::find_if(list, [&](const PooledWrapper* each) { return each->Equals(probe); });
  if (found != list.end()) (*found)->Dispose();
}

}  // namespace

void IEventBusImpl::LogSubscribers() const {
  for (const ISubscriberWrapper* wrapper : GetSubscribers()) Log::Message(wrapper->ToString());
}

EventBusImpl::EventBusImpl() : m_Buses(OrderComparer()) {}

EventBusImpl::~EventBusImpl() {
  Dispose();
  DisposeAll(m_Buses);
}

void EventBusImpl::Dispatch(const Message& message) {
  const Message::Passage passage(message, serial_);
  // A find, unlike operator[], leaves no empty list behind for a type without listeners.
  const auto found = m_Subscribers.find(&message.Type());
  Snapshot listeners(found == m_Subscribers.end() ? nullptr : &found->second);
  Snapshot buses(&m_Buses);

  // No member is touched from here on: a reaction may have destroyed this dispatcher.
  while (true) {
    // Both heads are looked up again on each pass, as the last reaction may have ended either.
    // Listeners of order 0 and 5 and a bus of order 3 are served as 0, 3, 5.
    const PooledWrapper* listener = listeners.Current();
    const PooledWrapper* bus = buses.Current();
    if (listener && (!bus || GoesFirst(*listener, *bus))) {
      listeners.InvokeCurrent(message);
    } else if (bus) {
      buses.InvokeCurrent(message);
    } else {
      return;
    }
  }
}

void EventBusImpl::Subscribe(ISubscriber* sub) {
  if (!sub) throw ArgumentNullError("sub");
  if (auto* bus = dynamic_cast<IEventBus*>(sub)) return Subscribe(bus);
  Extensions::ExtractWrappers(*sub, [&](SubscriberWrapper* wrapper) { Subscribe(wrapper); });
}

void EventBusImpl::Subscribe(SubscriberWrapper* sub) {
  if (!sub) throw ArgumentNullError("sub");
  // A wrapper filed twice would lie in two lists, but filedIn_ and Forget can account for only
  // one.
  if (!sub->IsActive() || sub->filedIn_) throw ArgumentError("The wrapper is not a fresh one.", "sub");
  sub->index_ = NextIndex();
  File(*sub, m_Subscribers.try_emplace(&sub->Key(), OrderComparer(), k_DefaultSetSize).first->second);
}

void EventBusImpl::Subscribe(IEventBus* bus) {
  if (!bus) throw ArgumentNullError("bus");
  File(SubscriberBusWrapper::Create(*bus, NextIndex()), m_Buses);
}

void EventBusImpl::UnSubscribe(ISubscriber* sub) {
  if (!sub) throw ArgumentNullError("sub");
  if (auto* bus = dynamic_cast<IEventBus*>(sub)) return UnSubscribe(bus);
  Extensions::ExtractWrappers(*sub, [&](SubscriberWrapper* probe) { UnSubscribe(probe); });
}

void EventBusImpl::UnSubscribe(SubscriberWrapper* subscriber) {
  if (!subscriber) throw ArgumentNullError("subscriber");
  const auto found = m_Subscribers.find(subscriber->key_);
  if (found != m_Subscribers.end()) DisposeFirstEqual(found->second, *subscriber);
  subscriber->Dispose();
}

void EventBusImpl::UnSubscribe(IEventBus* bus) {
  if (!bus) throw ArgumentNullError("bus");
  // The probe uses up an index, which leaves a gap in the count but does not change the order.
  SubscriberBusWrapper& probe = SubscriberBusWrapper::Create(*bus, NextIndex());
  DisposeFirstEqual(m_Buses, probe);
  probe.Dispose();
}

std::vector<ISubscriberWrapper*> EventBusImpl::GetSubscribers() const {
  std::vector<ISubscriberWrapper*> all;
  for (const auto& [key, list] : m_Subscribers) all.insert(all.end(), list.begin(), list.end());
  all.insert(all.end(), m_Buses.begin(), m_Buses.end());
  return all;
}

void EventBusImpl::Dispose() {
  // DisposeAll clears filedIn_ first, so no wrapper erases its list from the map during this walk.
  for (const auto& [key, list] : m_Subscribers) DisposeAll(list);
  m_Subscribers.clear();
}

// Returns the count before the step, so the first index is 0. After the largest int it wraps to
// the smallest, where plain addition would be undefined.
int EventBusImpl::NextIndex() { return std::exchange(m_AddIndex, WrappingAdd(m_AddIndex, 1)); }

void EventBusImpl::File(PooledWrapper& wrapper, List& list) {
  list.Add(&wrapper);
  // Set only once Add has succeeded, so a wrapper that failed to be filed is not marked as filed.
  wrapper.filedIn_ = this;
}

void EventBusImpl::Forget(const PooledWrapper& wrapper) {
  // A null key marks the wrapper of a child bus.
  List& list = wrapper.key_ ? m_Subscribers.at(wrapper.key_) : m_Buses;
  // Compares addresses, not Equals, since a subscriber filed twice has two equal wrappers and only
  // this one is ending.
  list.RemoveFirst([&](const PooledWrapper* each) { return each == &wrapper; });
  if (wrapper.key_ && list.Count() == 0) m_Subscribers.erase(wrapper.key_);
}

// Leaves the ended wrappers in the list, so the caller must drop the list next, as Dispose and the
// destructor do.
void EventBusImpl::DisposeAll(const List& list) {
  for (PooledWrapper* wrapper : list) {
    wrapper->filedIn_ = nullptr;  // The whole list goes, so none is taken out singly.
    wrapper->Dispose();
  }
}

}  // namespace Vandrel::EventBus
