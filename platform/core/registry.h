// Filling the type registry. A class describes itself beside its code:
//
// clang-format off
//   static void Describe(TypeBuilder<Slot>& type);            // in the header
//
//   void Slot::Describe(TypeBuilder<Slot>& type) {
//     type.Base<Popup>()                                      // not needed for Component or Asset
//         .Field("outline", &Slot::outline)                   // filled by assets, taken by copies
//         .Method("ResetSlot", &Slot::ResetSlot);             // can be wired to an event by name
//   }
// clang-format on
//
// and its folder's Register function makes it known by name: `Register<Slot, SlotsManager>();`. A record that
// only appears as a field needs its Describe and no more. An enumeration takes its members' names from its
// declaration: `RegisterEnum<Mode>();`. Those names, like the strings given to Field and Method, are what
// assets and saved files say, so renaming one is a change of format.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/value.h"

namespace platform {

namespace detail {

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = !std::is_same_v<T, bool>;
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// Containers declare == whether or not their elements have it.
template <class T>
constexpr bool HasEquality() {
  if constexpr (requires(const T& a) { a == a; }) {
    if constexpr (kIsList<T> || kIsOptional<T>) return HasEquality<typename T::value_type>();
    if constexpr (requires { typename T::mapped_type; }) return HasEquality<typename T::mapped_type>();
    return !std::is_base_of_v<EventBase, T>;
  }
  return false;
}

template <class T>
constexpr TypeKind KindOf() {
  if (std::is_same_v<T, bool>) return TypeKind::Bool;
  if (std::is_same_v<T, char> || std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>)
    return TypeKind::Char;
  if (std::is_integral_v<T>) {
    const int width = sizeof(T) == 1 ? 0 : sizeof(T) == 2 ? 1 : sizeof(T) == 4 ? 2 : 3;
    return static_cast<TypeKind>(static_cast<int>(TypeKind::Int8) + 2 * width + std::is_unsigned_v<T>);
  }
  if (std::is_same_v<T, float>) return TypeKind::Float;
  if (std::is_same_v<T, double>) return TypeKind::Double;
  if (std::is_same_v<T, std::string>) return TypeKind::Text;
  if (std::is_enum_v<T>) return TypeKind::Enum;
  if (kIsList<T>) return TypeKind::List;
  if (kIsOptional<T>) return TypeKind::Optional;
  if (kIsRef<T>) return TypeKind::Reference;
  if (std::is_base_of_v<EventBase, T>) return TypeKind::Event;
  return std::is_abstract_v<T> && !std::is_base_of_v<Object, T> ? TypeKind::Interface : TypeKind::Class;
}

template <class... Args>
const DelegateBody* AddBoxingListener(Event<Args...>& event, Object& owner,
                                      Action<std::span<const Value>> call) {
  const Action<Args...> listener(&owner, [call](Args... args) {
    const Value boxed[] = {Value(args)..., Value()};
    call({boxed, sizeof...(Args)});
  });
  event += listener;
  return listener.GetBody().get();
}

// The part of a description that follows from the C++ type alone.
template <class T>
void FillOperations(Type& type) {
  [[maybe_unused]] static constexpr auto self = [](const void* address) -> T& {
    return *static_cast<T*>(const_cast<void*>(address));
  };
  type.kind = KindOf<T>();
  type.isAbstract = std::is_abstract_v<T>;
  type.isEngineObject = std::is_base_of_v<Object, T>;

  if constexpr (std::is_base_of_v<Object, T>) {
    if constexpr (std::is_default_constructible_v<T>) {
      type.createObject = [] { return std::unique_ptr<Object>(new T()); };
    }
  } else {
    if constexpr (std::is_default_constructible_v<T>)
      type.create = [] { return std::shared_ptr<void>(new T()); };
    if constexpr (std::is_copy_assignable_v<T> && !std::is_abstract_v<T>) {
      type.assign = [](void* to, const void* from) { self(to) = std::as_const(self(from)); };
    }
    if constexpr (HasEquality<T>()) {
      type.equals = [](const void* a, const void* b) -> bool { return self(a) == self(b); };
    }
  }

  if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    type.getInteger = [](const void* value) { return static_cast<std::int64_t>(self(value)); };
    type.setInteger = [](void* value, std::int64_t number) { self(value) = static_cast<T>(number); };
    if constexpr (std::is_enum_v<T>) type.element = &TypeOf<std::underlying_type_t<T>>();
  } else if constexpr (kIsList<T>) {
    type.element = &TypeOf<typename T::value_type>();
    type.size = [](const void* list) { return self(list).size(); };
    if constexpr (std::is_default_constructible_v<typename T::value_type>) {
      type.resize = [](void* list, std::size_t size) { self(list).resize(size); };
    }
    type.at = [](void* list, std::size_t index) -> void* { return &self(list)[index]; };
  } else if constexpr (kIsOptional<T>) {
    type.element = &TypeOf<typename T::value_type>();
    type.size = [](const void* optional) -> std::size_t { return self(optional).has_value(); };
    type.resize = [](void* optional, std::size_t size) {
      size ? void(self(optional).emplace()) : self(optional).reset();
    };
    type.at = [](void* optional, std::size_t) -> void* { return &*self(optional); };
  } else if constexpr (kIsRef<T>) {
    type.element = &TypeOf<std::remove_const_t<typename T::Target>>();
    type.getObject = [](const void* ref) { return self(ref).GetHandle().Get(); };
    type.setObject = [](void* ref, Object* object) {
      auto* target = dynamic_cast<typename T::Target*>(object);
      if (target || !object) self(ref) = target;
      return target || !object;
    };
  } else if constexpr (std::is_base_of_v<EventBase, T>) {
    type.addListener = [](void* event, Object& owner, Action<std::span<const Value>> call) {
      return AddBoxingListener(self(event), owner, std::move(call));
    };
  }
}

// The type under which a parameter or a result is boxed.
template <class T>
const Type& BoxedType() {
  using Plain = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<Plain, std::string_view>) {
    return TypeOf<std::string>();
  } else if constexpr (std::is_pointer_v<Plain> || std::is_base_of_v<Object, Plain>) {
    return TypeOf<Ref<std::remove_cv_t<std::remove_pointer_t<Plain>>>>();
  } else {
    return TypeOf<Plain>();
  }
}

template <class T>
Type& Describe();

}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  // Adds to T's description: the way to describe a type that can't have a Describe of its own.
  TypeBuilder() : type_(detail::Describe<T>()) {}

  template <class B>
  TypeBuilder& Base() {
    type_.base = &TypeOf<B>();
    return Implements<B>();
  }

  template <class I>
  TypeBuilder& Implements() {
    detail::AddParent(
        type_, {&TypeOf<I>(), [](void* self) -> void* { return static_cast<I*>(static_cast<T*>(self)); }});
    return *this;
  }

  template <class M, class Owner>
  TypeBuilder& Field(const char* name, M Owner::*member) {
    AddField(name, TypeOf<M>()).locate = [member](void* self) -> void* {
      return &(static_cast<T*>(self)->*member);
    };
    return *this;
  }

  template <class M>
  TypeBuilder& StaticField(const char* name, M* variable) {
    AddField(name, TypeOf<M>()).locate = [variable](void*) -> void* { return variable; };
    last_->isStatic = true;
    return *this;
  }

  // `get` and `set` are members of T, or functions without a receiver for a static property.
  template <class Get, class Set = std::nullptr_t>
  TypeBuilder& Property(const char* name, Get get, Set set = nullptr) {
    using Result = std::remove_cvref_t<decltype(Call(get, nullptr))>;
    FieldInfo& property = AddField(name, detail::BoxedType<Result>());
    property.isStatic = !std::is_member_pointer_v<Get>;
    property.get = [get](void* self) { return Value(Call(get, self)); };
    if constexpr (!std::is_null_pointer_v<Set>) {
      property.set = [set](void* self, const Value& value) { Call(set, self, value.As<Result>()); };
    }
    return *this;
  }

  template <class R, class Owner, class... Args>
  TypeBuilder& Method(const char* name, R (Owner::*method)(Args...)) {
    return AddMethod<R, Args...>(name, method, std::index_sequence_for<Args...>());
  }
  template <class R, class Owner, class... Args>
  TypeBuilder& Method(const char* name, R (Owner::*method)(Args...) const) {
    return AddMethod<R, Args...>(name, method, std::index_sequence_for<Args...>());
  }
  template <class R, class... Args>
  TypeBuilder& Method(const char* name, R (*function)(Args...)) {
    return AddMethod<R, Args...>(name, function, std::index_sequence_for<Args...>());
  }

  // Lets assets give the whole value as text. `parse` throws the format error.
  TypeBuilder& FromText(Delegate<T(const std::string&)> parse) {
    type_.parseText = [parse](void* self, const std::string& text) { *static_cast<T*>(self) = parse(text); };
    return *this;
  }

  TypeBuilder& Attribute(Value attribute) {
    type_.attributes.push_back(std::move(attribute));
    return *this;
  }

  // These two qualify the member added last.
  TypeBuilder& WithAttribute(Value attribute) {
    Deref(last_).attributes.push_back(std::move(attribute));
    return *this;
  }
  TypeBuilder& NonPublic() {
    Deref(last_).isPublic = false;
    return *this;
  }

 private:
  template <class F, class... Args>
  static decltype(auto) Call(F function, [[maybe_unused]] void* self, Args&&... args) {
    if constexpr (std::is_member_pointer_v<F>) {
      return (static_cast<T*>(self)->*function)(std::forward<Args>(args)...);
    } else {
      return function(std::forward<Args>(args)...);
    }
  }

  template <class Member>
  Member& Add(std::vector<Member>& list, const char* name) {
    last_ = &list.emplace_back();
    last_->name = name;
    last_->declaringType = &type_;
    return list.back();
  }

  FieldInfo& AddField(const char* name, const Type& type) {
    FieldInfo& field = Add(type_.fields, name);
    field.type = &type;
    return field;
  }

  template <class R, class... Args, class F, std::size_t... I>
  TypeBuilder& AddMethod(const char* name, F function, std::index_sequence<I...>) {
    MethodInfo& method = Add(type_.methods, name);
    method.isStatic = !std::is_member_pointer_v<F>;
    method.parameters = {&detail::BoxedType<Args>()...};
    method.call = [function](void* self, [[maybe_unused]] std::span<const Value> args) -> Value {
      if constexpr (std::is_void_v<R>) {
        Call(function, self, args[I].template As<std::remove_cvref_t<Args>>()...);
        return {};
      } else {
        return Call(function, self, args[I].template As<std::remove_cvref_t<Args>>()...);
      }
    };
    return *this;
  }

  Type& type_;
  MemberInfo* last_ = nullptr;
};

template <class T>
Type& detail::Describe() {
  // Set before it is filled, as types refer to each other in circles.
  static Type* type = nullptr;
  if (type) return *type;
  type = &NewType(typeid(T));
  FillOperations<T>(*type);
  if constexpr (requires(TypeBuilder<T> & builder) { T::Describe(builder); }) {
    TypeBuilder<T> builder;
    T::Describe(builder);
  }
  if constexpr (std::is_base_of_v<Object, T> && !std::is_same_v<T, Object>) {
    using Default =
        std::conditional_t<std::is_same_v<T, typename T::DefaultBase>, Object, typename T::DefaultBase>;
    if (!type->base) TypeBuilder<T>().template Base<Default>();
  }
  return *type;
}

template <class T>
const Type& TypeOf() {
  return detail::Describe<T>();
}

// Makes the types known by name: to assets, and to scans over all types.
template <class... T>
void Register() {
  (detail::Publish(TypeOf<T>()), ...);
}

template <class E>
struct NamedValue {
  const char* name;
  E value;
  NamedValue(const char* n, E v) : name(n), value(v) {}
};

template <class E>
void RegisterEnum(std::initializer_list<NamedValue<E>> members) {
  auto& enumerators = detail::Describe<E>().enumerators;
  enumerators.clear();
  for (const auto& [name, value] : members) enumerators.push_back({name, static_cast<std::int64_t>(value)});
  Register<E>();
}

// Names every member of E as it is declared.
template <class E>
void RegisterEnum() {
  auto& enumerators = detail::Describe<E>().enumerators;
  enumerators.clear();
  constexpr auto names = MemberNames<E>();
  for (std::size_t value = 0; value < names.size(); ++value) {
    if (!names[value].empty())
      enumerators.push_back({std::string(names[value]), static_cast<std::int64_t>(value)});
  }
  Register<E>();
}

// For an enumeration whose members count up from 0, and whose names are made from the same list as its
// declaration (see Ease).
template <class E>
void RegisterEnum(std::initializer_list<const char*> names) {
  auto& enumerators = detail::Describe<E>().enumerators;
  enumerators.clear();
  for (const char* name : names) enumerators.push_back({name, std::ssize(enumerators)});
  Register<E>();
}

}  // namespace platform
