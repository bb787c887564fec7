// Callbacks that can be compared and that know when their target is gone, and lists of them.
//
//   Action<int> a{this, &Hud::ShowMoves};   // equal to any delegate of the same object and member
//   Action<int> b{this, [this](int) {...}}; // a lambda that is skipped once `this` is destroyed
//   Action<int> c = [](int) {...};          // equal to its copies only
//   event += {this, &Hud::ShowMoves};  event(3);  event -= {this, &Hud::ShowMoves};
#pragma once

#include <atomic>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace platform {

// What all delegates share, whatever their signature.
class DelegateBody {
 public:
  virtual ~DelegateBody() = default;
  virtual bool Equals(const DelegateBody& other) const { return this == &other; }
  bool IsDead() const { return owner.IsSet() && !owner.IsAlive(); }

  Handle owner;  // Not set when the target is no engine object.
};

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  struct Body : DelegateBody {
    virtual R Call(Args... args) = 0;
  };

  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class F>
  requires(!std::is_same_v<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>) Delegate(F function) {
    if constexpr (std::is_pointer_v<F>) {
      if (!function) return;
    }
    body_.reset(new Function<F>(std::move(function)));
  }

  // `function` is a member of `target`, or a callable that lives only as long as `target` does.
  template <class T, class F>
  Delegate(T* target, F function) {
    if (!target) ThrowNullReference();
    if constexpr (std::is_member_function_pointer_v<F>) {
      body_.reset(new Member<T, F>(target, function));
    } else {
      static_assert(std::is_polymorphic_v<T>, "Only an engine object can own a callable.");
      body_.reset(new Function<F>(std::move(function)));
    }
    if constexpr (std::is_polymorphic_v<T>) body_->owner = Ref<T>(target).GetHandle();
  }

  template <class T, class F>
  Delegate(const Ref<T>& target, F function) : Delegate(&*target, std::move(function)) {}

  // False when empty or when the target has been destroyed.
  explicit operator bool() const { return body_ && !body_->IsDead(); }

  // An empty or dead delegate does nothing; one that owes a result throws the null-reference error.
  R operator()(Args... args) const {
    if (!*this) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        ThrowNullReference();
      }
    }
    const std::shared_ptr<Body> body = body_;  // The call may overwrite this delegate.
    return body->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Delegate& other) const {
    return body_ == other.body_ || (body_ && other.body_ && body_->Equals(*other.body_));
  }

  const std::shared_ptr<Body>& GetBody() const { return body_; }

 private:
  template <class F>
  struct Function final : Body {
    explicit Function(F f) : function(std::move(f)) {}
    R Call(Args... args) override { return static_cast<R>(function(std::forward<Args>(args)...)); }
    bool Equals(const DelegateBody& other) const override {
      if constexpr (std::is_pointer_v<F>) {
        const auto* same = dynamic_cast<const Function*>(&other);
        return same && same->function == function;
      }
      return this == &other;
    }
    F function;
  };

  template <class T, class F>
  struct Member final : Body {
    Member(T* t, F m) : target(t), member(m) {}
    R Call(Args... args) override { return static_cast<R>((target->*member)(std::forward<Args>(args)...)); }
    bool Equals(const DelegateBody& other) const override {
      const auto* same = dynamic_cast<const Member*>(&other);
      return same && same->target == target && same->member == member && same->owner == this->owner;
    }
    T* target;
    F member;
  };

  std::shared_ptr<Body> body_;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

// The listener list of an event. A change swaps in a new list, so a raise under way is not disturbed.
class EventBase {
 public:
  using List = std::vector<std::shared_ptr<DelegateBody>>;

  EventBase() = default;
  EventBase(const EventBase& other);
  EventBase& operator=(const EventBase& other);

  // The listeners whose targets are alive.
  int Count() const;
  explicit operator bool() const { return Count() > 0; }
  void Clear();
  // Null when nobody listens.
  std::shared_ptr<const List> Listeners() const;

 protected:
  void AddBody(const std::shared_ptr<DelegateBody>& body);
  void RemoveBody(const DelegateBody* body);

 private:
  template <class Edit>
  void Change(Edit edit);

  std::atomic<std::shared_ptr<const List>> list_;
};

template <class... Args>
class Event : public EventBase {
 public:
  using Listener = Action<Args...>;

  // A listener added twice is called twice; an empty one is ignored.
  void operator+=(const Listener& listener) { AddBody(listener.GetBody()); }
  // Removes the last equal listener, if there is one.
  void operator-=(const Listener& listener) { RemoveBody(listener.GetBody().get()); }

  // Calls the listeners in the order they were added. An exception ends the raise and reaches the caller.
  void operator()(Args... args) const {
    const auto list = Listeners();
    if (!list) return;
    for (const auto& body : *list) {
      if (!body->IsDead()) static_cast<typename Listener::Body&>(*body).Call(args...);
    }
  }
};

}  // namespace platform
