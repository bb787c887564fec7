// Engine objects, and the weak handle through which everything that outlives a call holds them.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/error.h"

namespace platform {

class Object;
class Type;
template <class T>
class TypeBuilder;  // In registry.h; a header needs only this to declare Describe.

// A slot of the object table and the generation it had when the object was made.
class Handle {
 public:
  constexpr Handle() = default;

  bool IsAlive() const { return table_[index_].generation == generation_; }
  // True also once the object is gone.
  bool IsSet() const { return index_ != 0; }
  Object* Get() const { return IsAlive() ? table_[index_].object : nullptr; }
  // Stands for one object for the whole run; 0 for none.
  std::uint64_t Id() const { return std::uint64_t{generation_} << 32 | index_; }

  bool operator==(const Handle&) const = default;

 private:
  friend class Object;
  struct Entry {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t nextFree = 0;
  };

  static Handle Acquire(Object& object);
  void Release() const;

  // Entry 0 never matches a handle, so an empty handle needs no test of its own.
  static Entry firstEntry_;
  static Entry* table_;

  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

// The base of scene objects, components and assets. Made, used and destroyed on the main thread.
class Object {
 public:
  // The base a registered class gets when its Describe names none.
  using DefaultBase = Object;

  Object() : handle_(Handle::Acquire(*this)) {}
  virtual ~Object() { Expire(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle GetHandle() const { return handle_; }
  // False between an object's destruction and the end of the frame, when its memory goes.
  bool IsAlive() const { return handle_.IsAlive(); }
  // The most derived type. Throws the invalid-operation error when the registry has never seen it.
  const Type& GetType() const;

  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

 protected:
  friend class SceneGraph;

  // Turns every Ref to this object false.
  void Expire() { handle_.Release(); }

 private:
  Handle handle_;
  std::string name_;
};

// A weak handle to an engine object, seen as T: its class, a base or an interface. Trivially copyable.
// Once the object is destroyed it converts to a null pointer, and -> and * throw the null-reference error.
template <class T>
class Ref {
 public:
  using Target = T;

  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  // A pointer to an interface must lead to an engine object; any other gives an empty handle.
  Ref(T* pointer) : pointer_(pointer), handle_(HandleOf(pointer)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& object) : Ref(static_cast<T*>(&object)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : pointer_(other.Get()), handle_(other.GetHandle()) {}

  T* Get() const { return handle_.IsAlive() ? pointer_ : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return Deref(Get()); }
  T* operator->() const { return &**this; }

  // The same object as U; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(handle_.Get());
  }
  Handle GetHandle() const { return handle_; }

 private:
  static Handle HandleOf(T* pointer) {
    const Object* object = dynamic_cast<const Object*>(pointer);
    return object ? object->GetHandle() : Handle();
  }

  T* pointer_ = nullptr;
  Handle handle_;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

}  // namespace platform
