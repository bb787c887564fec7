// Questions about the types of the registry: ancestry, scans and attributes.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/registry.h"

namespace Vandrel::C {

using TypeList = std::vector<const platform::Type*>;
using TypeFilter = platform::Delegate<bool(const platform::Type&)>;

// `t`, its base, and so on. Empty for an interface and for Value, which stands for any type.
TypeList GetBaseTypes(const platform::Type& t);
// Whether a field of `fieldType` can hold a `targetType`; for Object, whether it holds engine objects.
bool IsAssignable(const platform::Type& fieldType, const platform::Type& targetType);
const platform::Type* GetOtherTypeInSameAssembly(const platform::Type& type,
                                                 std::string_view otherTypeFullName);

// The program's registered types, without those of the engine and the language's library.
TypeList GetTypes(const TypeFilter& filter = {});
// These two leave out `targetType` itself.
TypeList GetAllSubClass(const platform::Type& targetType, const TypeFilter& filter = {});
TypeList GetAllSubClassNoAbstract(const platform::Type& targetType, const TypeFilter& filter = {});
TypeList GetAllImplementations(const platform::Type& interfaceType, const TypeFilter& filter = {});

class AmbiguousMatchError : public platform::Exception {
 public:
  using Exception::Exception;
};

namespace detail {
// Those of the nearest type that has any: a class's own attributes hide its bases'.
std::vector<void*> FindAttributes(const platform::Type& type, const platform::Type& kind, bool inherit);
}  // namespace detail

template <class T>
bool HasAttribute(const platform::Type& type, bool inherit) {
  return !detail::FindAttributes(type, platform::TypeOf<T>(), inherit).empty();
}

// Null when there is none, AmbiguousMatchError when there are several.
template <class T>
const T* GetAttribute(const platform::Type& type, bool inherit = false) {
  const auto found = detail::FindAttributes(type, platform::TypeOf<T>(), inherit);
  if (found.size() > 1) throw AmbiguousMatchError(type.name + " has several such attributes.");
  return found.empty() ? nullptr : static_cast<const T*>(found.front());
}

// A shallow copy as the run-time type. Null for null, and for what the registry can't copy: an engine
// object, or a class it has never seen.
platform::Value Clone(const platform::Value& object);

template <class T>
std::shared_ptr<T> Clone(const std::shared_ptr<T>& object) {
  if (!object) return nullptr;
  T& original = *object;
  const platform::Type& declared = platform::TypeOf<T>();
  const platform::Type* type = platform::Type::Find(typeid(original));
  if (!type) return nullptr;
  void* whole = &original;
  if constexpr (std::is_polymorphic_v<T>) whole = dynamic_cast<void*>(&original);
  const auto copy = std::make_shared<platform::Value>(Clone(platform::Value(*type, {object, whole})));
  if (copy->IsNull()) return nullptr;
  void* part = copy->GetInstance().As(declared);
  if (!part) throw platform::InvalidCastError(type->name + " is not registered as a " + declared.name + ".");
  return {copy, static_cast<T*>(part)};
}

}  // namespace Vandrel::C
