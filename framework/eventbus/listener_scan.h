// Marks for the classes and static methods that the global bus subscribes when it starts. The class must be
// registered.
//
//   static void Describe(TypeBuilder<Score>& type) {
//     MarkListener(type);                                                  // an instance is made
//     MarkListener(type, "OnCoin", &Score::OnCoin, {.Order = 5});          // static void OnCoin(const Coin&)
//   }
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "framework/eventbus/subscriber_interfaces.h"
#include "platform/core/registry.h"

namespace Vandrel::EventBus {

// A class inherits the mark of its base.
struct ListenerAttribute {
  bool Active = true;
  int Order = 0;     // Of a method. A class has its own ISubscriberPriority.
  std::string Name;  // Of a method's listener, or of a component's scene object.
};

namespace detail {

std::string NewUniqueName();

template <class T>
class ListenerActionBase : public IListener<T>, public ISubscriberOptions {
 public:
  ListenerActionBase(const std::string& name, int priority)
      : m_Name(name.empty() ? NewUniqueName() : name), m_Proprity(priority) {}
  int Priority() const final { return m_Proprity; }
  const std::string& Name() const final { return m_Name; }

 private:
  std::string m_Name;
  int m_Proprity;
};

template <class T>
class ListenerStaticFunction final : public ListenerActionBase<T> {
 public:
  using ProcessDelagate = platform::Action<const T&>;

  ListenerStaticFunction(const std::string& name, const platform::MethodInfo& method, ProcessDelagate action,
                         int priority)
      : ListenerActionBase<T>(name.empty() ? method.name : name, priority), m_Action(std::move(action)) {}
  void React(const T& event) override { m_Action(event); }

 private:
  ProcessDelagate m_Action;
};

// Kept beside a method's mark, as only the code that marks it knows the parameter's C++ type.
struct ListenerBinding {
  platform::Delegate<std::shared_ptr<ISubscriber>(const ListenerAttribute&, const platform::MethodInfo&)>
      bind;
};

}  // namespace detail

template <class T>
void MarkListener(platform::TypeBuilder<T>& type, ListenerAttribute mark = {}) {
  if constexpr (std::is_base_of_v<ISubscriber, T>) type.template Implements<ISubscriber>();
  type.Attribute(std::move(mark));
}

// The scan passes over a method that has not exactly one parameter, and warns of one that has a result.
template <class T, class R, class... Args>
void MarkListener(platform::TypeBuilder<T>& type, const char* name, R (*function)(Args...),
                  ListenerAttribute mark = {}) {
  type.Method(name, function).WithAttribute(std::move(mark));
  if constexpr (std::is_void_v<R> && sizeof...(Args) == 1) {
    using Listener =
        detail::ListenerStaticFunction<std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>>;
    type.WithAttribute(detail::ListenerBinding{
        [function](const ListenerAttribute& found, const platform::MethodInfo& method) {
          return std::make_shared<Listener>(found.Name, method, function, found.Order);
        }});
  }
}

}  // namespace Vandrel::EventBus
