// The bus that everything can reach. Any of its statics makes it when there is none; it survives scene loads.
#pragma once

#include <memory>
#include <vector>

#include "framework/eventbus/actions.h"
#include "framework/eventbus/event_bus_impl.h"
#include "framework/eventbus/requests.h"
#include "platform/scene/component.h"

namespace Vandrel::EventBus {

// As an IEventBus, every one of these stands for the current instance.
class GlobalBus : public platform::Component, public IEventBus {
 public:
  static void Describe(platform::TypeBuilder<GlobalBus>& type);

  static GlobalBus& Instance();
  // Does nothing when there is one already. The flags choose what the listener scan looks for.
  static void Create(bool collectClasses, bool collectFunctions);
  // The start-up hook.
  static void ForgetInstance() { s_Instance = nullptr; }

  static void Subscribe(ISubscriber* sub) { Instance().Impl().Subscribe(sub); }
  static void UnSubscribe(ISubscriber* sub) { Instance().Impl().UnSubscribe(sub); }

  template <class TEvent>
  static void Send(const TEvent& event) {
    Extensions::Send(Instance(), event);
  }
  template <class TEvent>
  static void Send(const TEvent& event, const Check& check) {
    Extensions::Send(Instance(), event, check);
  }
  template <class TEvent, Invoker TInvoker>
  static void Send(const TEvent& event, const TInvoker& invoker) {
    Instance().Impl().Send(event, invoker);
  }

  template <class TKey>
  static void SendEvent(const TKey& key) {
    EventExtensions::SendEvent(Instance(), key);
  }
  template <class TKey, class TData = DataValues>
  static void SendEvent(const TKey& key, const TData& data) {
    EventExtensions::SendEvent(Instance(), key, data);
  }
  template <class TKey, class TData = DataValues>
  static void SendEvent(const TKey& key, const Check& check, const TData& data) {
    EventExtensions::SendEvent(Instance(), key, check, data);
  }

  template <class TKey>
  static bool SendRequest(const TKey& key) {
    return RequestExtensions::SendRequest(Instance(), key);
  }
  template <class TKey, class TData = DataValues>
  static bool SendRequest(const TKey& key, const TData& data) {
    return RequestExtensions::SendRequest(Instance(), key, data);
  }

  template <class THandle>
  static void SendAction(const platform::Action<THandle&>& action) {
    ActionExtensions::SendAction<THandle>(Instance(), action);
  }
  template <class THandle>
  static void SendAction(const platform::Action<THandle&>& action, const Check& check) {
    ActionExtensions::SendAction<THandle>(Instance(), action, check);
  }

  // Makes this one the instance and runs the scan. The not-supported error while another is the instance.
  void Init(std::unique_ptr<IEventBusImpl> impl);
  // The null-reference error before Init and after the end.
  IEventBusImpl& Impl() const { return platform::Deref(m_Impl); }
  void LogSubscribers() const { Impl().LogSubscribers(); }
  void Dispatch(const Message& message) override { Instance().Impl().Dispatch(message); }

  bool InitOnAwake = false;
  bool CollectClasses = false;
  bool CollectFunctions = false;

 private:
  int ExecutionOrder() const override { return -100; }
  void OnCreate() override;
  void OnDestroy() override;
  void AddSubscriber(ISubscriber* sub) override { Subscribe(sub); }
  void RemoveSubscriber(ISubscriber* sub) override { UnSubscribe(sub); }

  // In listener_scan.cpp.
  void ScanClass(const platform::Type& type);
  void ScanMethod(const platform::MethodInfo& method);
  void Scan();

  static inline platform::Ref<GlobalBus> s_Instance;
  std::unique_ptr<IEventBusImpl> m_Impl;
  // What the scan made, components apart. It outlasts OnDestroy, which one of them may be the cause of.
  std::vector<std::shared_ptr<void>> scanned_;
};

}  // namespace Vandrel::EventBus
