// The dispatcher that every bus owns: sorted listeners for each type of event, and sorted child buses.
#pragma once

#include <unordered_map>
#include <vector>

#include "framework/eventbus/sorted_collection.h"
#include "framework/eventbus/wrappers.h"

namespace Vandrel::EventBus {

class IEventBusImpl {
 public:
  virtual ~IEventBusImpl() = default;

  template <class TEvent, Invoker TInvoker>
  void Send(const TEvent& event, const TInvoker& invoker) {
    Dispatch(Message(event, invoker));
  }
  virtual void Dispatch(const Message& message) = 0;
  // A bus becomes a child bus and never a listener.
  virtual void Subscribe(ISubscriber* sub) = 0;
  virtual void UnSubscribe(ISubscriber* sub) = 0;
  // Takes over a fresh wrapper.
  virtual void Subscribe(SubscriberWrapper* sub) = 0;
  // The listeners, type by type, then the child buses.
  virtual std::vector<ISubscriberWrapper*> GetSubscribers() const = 0;
  virtual void Dispose() = 0;

  // One line for each subscription.
  void LogSubscribers() const;
};

class EventBusImpl final : public IEventBusImpl {
 public:
  EventBusImpl();
  ~EventBusImpl() override;
  EventBusImpl(const EventBusImpl&) = delete;
  EventBusImpl& operator=(const EventBusImpl&) = delete;

  // Serves those subscribed when it starts and still subscribed at their turn, lowest order first.
  void Dispatch(const Message& message) override;

  void Subscribe(ISubscriber* sub) override;
  void Subscribe(SubscriberWrapper* sub) override;
  void Subscribe(IEventBus* bus);
  // Each ends the first matching subscription, if there is one.
  void UnSubscribe(ISubscriber* sub) override;
  void UnSubscribe(SubscriberWrapper* subscriber);  // Disposes the probe as well.
  void UnSubscribe(IEventBus* bus);

  std::vector<ISubscriberWrapper*> GetSubscribers() const override;
  // Ends the listeners' subscriptions. Those of the child buses end with the dispatcher.
  void Dispose() override;

 private:
  friend class PooledWrapper;
  using List = Utils::SortedCollection<PooledWrapper*>;
  static constexpr std::size_t k_DefaultSetSize = 4;

  int NextIndex();
  void File(PooledWrapper& wrapper, List& list);
  // Takes a wrapper that is being disposed out of its list.
  void Forget(const PooledWrapper& wrapper);
  static void DisposeAll(const List& list);

  std::unordered_map<const EventType*, List> m_Subscribers;  // No list is empty.
  List m_Buses;
  int m_AddIndex = 0;

  static inline std::uint64_t s_Made = 0;
  const std::uint64_t serial_ = ++s_Made;  // Unlike the address, never that of one destroyed in mid-dispatch.
};

}  // namespace Vandrel::EventBus
