// A boxed value of any type, or null. Copies share the box. An engine object is held weakly.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/type.h"

namespace platform {

// Defined in registry.h, which is the header to include.
template <class T>
const Type& TypeOf();

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(const Type& type, std::shared_ptr<void> box) : type_(&type), box_(std::move(box)) {}

  // Any kind of text becomes a std::string; a pointer, reference or Ref to an engine object a Ref<Object>.
  template <class T, class Plain = std::remove_cvref_t<T>>
  requires(!std::is_same_v<Plain, Value> && !std::is_same_v<Plain, std::nullptr_t>) Value(T&& value) {
    if constexpr (std::is_base_of_v<Object, Plain>) {
      Hold(const_cast<Plain*>(&value));
    } else if constexpr (kIsRef<Plain>) {
      Hold(value.GetHandle().Get());
    } else if constexpr (std::is_convertible_v<Plain, const Object*>) {
      Hold(const_cast<Object*>(static_cast<const Object*>(value)));
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      HoldText(value);
    } else {
      *this = Value(TypeOf<Plain>(), std::shared_ptr<void>(new Plain(std::forward<T>(value))));
    }
  }

  // A new box with a copy of `instance`.
  static Value CopyOf(Instance instance);

  // Also true once a held engine object has been destroyed.
  bool IsNull() const;
  // Null for a null value; the most derived type for an engine object.
  const Type* GetType() const { return GetInstance().type; }
  Instance GetInstance() const;
  // Null unless it holds a live engine object.
  Object* GetObject() const;

  // The content when it is a T, or derives from one; otherwise null.
  template <class T>
  T* TryAs() const {
    if constexpr (std::is_polymorphic_v<T>) {
      if (Object* object = GetObject()) return dynamic_cast<T*>(object);
    }
    return static_cast<T*>(GetInstance().As(TypeOf<std::remove_const_t<T>>()));
  }

  template <class T>
  bool Is() const {
    return TryAs<T>() != nullptr;
  }

  // The content as T, with no conversion: the invalid-cast error otherwise. A Ref or a pointer takes null.
  template <class T>
  decltype(auto) As() const {
    if constexpr (std::is_same_v<T, Value>) {
      return (*this);
    } else if constexpr (kIsRef<T>) {
      return T(As<typename T::Target*>());
    } else if constexpr (std::is_pointer_v<T>) {
      return IsNull() ? nullptr : &As<std::remove_cv_t<std::remove_pointer_t<T>>>();
    } else if constexpr (std::is_same_v<T, std::string_view>) {
      return TextView();
    } else {
      T* content = TryAs<T>();
      if (!content) ThrowNot(TypeOf<T>());
      return *content;
    }
  }

  // Stores the content in `target`, or throws the invalid-cast error. Null stores the default.
  void AssignTo(Instance target) const;

  // Same type and equal content; for a type without ==, the same box.
  bool operator==(const Value& other) const;

 private:
  std::string_view TextView() const;
  void Hold(Object* object);
  void HoldText(std::string_view text);
  [[noreturn]] void ThrowNot(const Type& wanted) const;

  const Type* type_ = nullptr;
  std::shared_ptr<void> box_;
};

}  // namespace platform
