/*
 * Answers questions about registered types by walking base pointers and scanning the registry's
 * list. The scans all narrow down in GetTypes, which drops system types before asking a filter;
 * the more special ones wrap the caller's filter in their own test and pass it on. Assignability
 * and the search for implementations share CanHold, so both treat references alike.
 */
#include "framework/util/types.h"

#include <algorithm>

namespace Vandrel::C {
namespace {

using namespace platform;

// Compares only the beginning of the module name, so submodules count as well.
bool IsSystemType(const Type& type) {
  constexpr std::string_view kPrefixes[] = {"platform", "std", "__gnu_cxx", "__cxxabiv1", "Accessibility"};
  return std::ranges::any_of(kPrefixes,
                             [&](std::string_view prefix) { return type.module.starts_with(prefix); });
}

// To the registry every abstract record is an interface, but one with a base is part of a class hierarchy.
bool IsInterface(const Type& type) { return type.kind == TypeKind::Interface && !type.base; }

// Starts at the base, so a type is not its own subclass. Types are compared by address, which
// relies on one record for each type.
bool IsSubClass(const Type& type, const Type& ancestor) {
  for (const Type* base = type.base; base; base = base->base) {
    if (base == &ancestor) return true;
  }
  return false;
}

// An empty filter lets everything through, and testing it first avoids calling an empty delegate.
bool Passes(const Type& type, const TypeFilter& filter) { return !filter || filter(type); }

// A Ref<T> field holds what a T field would.
const Type& Referent(const Type& type) { return type.kind == TypeKind::Reference ? *type.element : type; }

// Both sides are unwrapped, so a slot of Ref<Base> takes a Derived as well as a Ref<Derived>. A
// Value slot takes anything.
bool CanHold(const Type& slot, const Type& content) {
  return slot == TypeOf<Value>() || Referent(content).IsA(Referent(slot));
}

}  // namespace

TypeList GetBaseTypes(const Type& t) {
  TypeList chain;
  if (IsInterface(t) || t == TypeOf<Value>()) return chain;
  for (const Type* type = &t; type; type = type->base) chain.push_back(type);
  return chain;
}

bool IsAssignable(const Type& fieldType, const Type& targetType) {
  // For Object the roles are swapped: a field of a class derived from Object passes because its
  // content is an Object, though it couldn't hold every Object.
  return targetType == TypeOf<Object>() ? CanHold(targetType, fieldType) : CanHold(fieldType, targetType);
}

const Type* GetOtherTypeInSameAssembly(const Type& type, std::string_view otherTypeFullName) {
  for (const Type* other : Type::All()) {
    if (other->fullName == otherTypeFullName && other->module == type.module) return other;
  }
  return nullptr;
}

TypeList GetTypes(const TypeFilter& filter) {
  TypeList types = Type::All();  // A copy, as the filter may register more.
  std::erase_if(types, [&](const Type* type) { return IsSystemType(*type) || !Passes(*type, filter); });
  return types;
}

TypeList GetAllSubClass(const Type& targetType, const TypeFilter& filter) {
  // The ancestry test comes first, so the caller's filter sees only true descendants.
  return GetTypes([&](const Type& type) { return IsSubClass(type, targetType) && Passes(type, filter); });
}

TypeList GetAllSubClassNoAbstract(const Type& targetType, const TypeFilter& filter) {
  return GetAllSubClass(targetType,
                        [&](const Type& type) { return !type.isAbstract && Passes(type, filter); });
}

TypeList GetAllImplementations(const Type& interfaceType, const TypeFilter& filter) {
  return GetTypes([&](const Type& type) {
    // Interfaces and abstract classes are left out, so what remains are concrete classes. If
    // `interfaceType` is Value, CanHold accepts every one of them.
    return type.kind == TypeKind::Class && !type.isAbstract && CanHold(interfaceType, type) &&
           Passes(type, filter);
  });
}

std::vector<void*> detail::FindAttributes(const Type& type, const Type& kind, bool inherit) {
  std::vector<void*> found;
  for (const Value& attribute : type.attributes) {
    // As yields null for an attribute of another kind. GetAttribute casts these untyped pointers
    // straight to its T, so they must already point at the `kind` part.
    if (void* match = attribute.GetInstance().As(kind)) found.push_back(match);
  }
  // Climbs only while nothing is found: one attribute on the class and two on its base give one,
  // not three.
  return found.empty() && inherit && type.base ? FindAttributes(*type.base, kind, inherit) : found;
}

Value Clone(const Value& object) {
  const Type* type = object.GetType();
  // Copying needs both a way to create the type and a way to assign it; if either is missing the
  // result is null.
  return type && type->create && type->assign ? Value::CopyOf(object.GetInstance()) : Value();
}

}  // namespace Vandrel::C
