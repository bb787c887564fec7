/*
 * Keeps the process-wide table of described types and answers lookups by name or type_info, walks
 * up the bases and gives access to members. A type enters in two steps: NewType files it under its
 * type_info, and Publish lists it and makes it known by name. Reads, writes and calls of members
 * go through Receiver, which has Instance::As find the part of the object that declares the
 * member.
 */
#include "platform/core/type.h"

#include <algorithm>
#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/core/registry.h"
#include "platform/core/type_name.h"

namespace platform {
namespace {

struct Registry {
  // Owns the types. A deque doesn't move its elements when it grows at the end, so the pointers
  // held by the other members stay good.
  std::deque<Type> types;
  std::unordered_map<std::type_index, const Type*> byInfo;
  std::vector<const Type*> published;
  std::multimap<std::string, const Type*, std::less<>> byName;
};

// Never freed: values in static storage point into it until the process ends.
Registry& TheRegistry() {
  static auto& registry = *new Registry;
  return registry;
}

// Follows `base` alone, not the interfaces, and starts at the type itself, so a derived member
// hides one of the same name in a base.
template <class Member>
const Member* FindUpwards(const Type* type, std::vector<Member> Type::*list, std::string_view name) {
  for (; type; type = type->base) {
    for (const Member& member : type->*list) {
      if (member.name == name) return &member;
    }
  }
  return nullptr;
}

void* Receiver(const MemberInfo& member, Instance instance) {
  if (member.isStatic) return nullptr;
  if (!instance.address) ThrowNullReference();
  if (void* address = instance.As(*member.declaringType)) return address;
  throw ArgumentError(instance.type->name + " has no member " + member.name + ".");
}

}  // namespace

void* Instance::As(const Type& base) const {
  if (!address || type == &base) return address;
  // Each step goes through the parent's upcast because, with several parents, a part may lie at
  // another address than the whole. The search is depth first and takes the first path that leads
  // to `base`.
  for (const Type::Parent& parent : type->parents) {
    if (void* found = Instance{parent.upcast(address), parent.type}.As(base)) return found;
  }
  return nullptr;
}

Value FieldInfo::Get(Instance instance) const {
  void* receiver = Receiver(*this, instance);
  return locate ? Value::CopyOf({locate(receiver), type}) : get(receiver);
}

void FieldInfo::Set(Instance instance, const Value& value) const {
  if (!CanWrite()) throw ArgumentError(name + " is read-only.");
  void* receiver = Receiver(*this, instance);
  if (locate) return value.AssignTo({locate(receiver), type});
  set(receiver, value);
}

Value MethodInfo::Invoke(Instance instance, std::span<const Value> arguments) const {
  if (arguments.size() != parameters.size()) {
    throw ArgumentError(name + " takes " + std::to_string(parameters.size()) + " arguments.");
  }
  return call(Receiver(*this, instance), arguments);
}

const std::vector<const Type*>& Type::All() { return TheRegistry().published; }

const Type* Type::Find(std::string_view name) {
  const auto [first, last] = TheRegistry().byName.equal_range(name);
  if (first == last) return nullptr;
  // Simple and full names share one map, so a second entry means that two types answer to this
  // name.
  if (const auto second = std::next(first); second != last) {
    throw ArgumentError(std::string(name) + " may be " + first->second->fullName + " or " +
                        second->second->fullName);
  }
  return first->second;
}

const Type* Type::Find(const std::type_info& info) {
  const auto found = TheRegistry().byInfo.find(info);
  return found == TheRegistry().byInfo.end() ? nullptr : found->second;
}

const Type& Type::Of(const std::type_info& info) {
  if (const Type* type = Find(info)) return *type;
  throw InvalidOperationError(DottedName(info) + " is not registered.");
}

bool Type::IsA(const Type& other) const {
  return this == &other || std::ranges::any_of(parents, [&](const Parent& p) { return p.type->IsA(other); });
}

const FieldInfo* Type::FindField(std::string_view name) const {
  return FindUpwards(this, &Type::fields, name);
}

const MethodInfo* Type::FindMethod(std::string_view name) const {
  return FindUpwards(this, &Type::methods, name);
}

std::vector<const FieldInfo*> Type::SavedFields() const {
  std::vector<const FieldInfo*> saved = base ? base->SavedFields() : std::vector<const FieldInfo*>();
  for (const FieldInfo& field : fields) {
    if (field.IsSaved()) saved.push_back(&field);
  }
  return saved;
}

Value Type::Create() const {
  if (!create) throw NotSupportedError(name + " has no default value.");
  return Value(*this, create());
}

// The cast to void* gives the start of the whole object, whichever part the reference names; the
// address then fits the most derived type.
Instance InstanceOf(Object& object) { return {dynamic_cast<void*>(&object), &object.GetType()}; }

Type& detail::NewType(const std::type_info& info) {
  Type& type = TheRegistry().types.emplace_back();
  TheRegistry().byInfo[info] = &type;
  type.fullName = DottedName(info);
  // Template arguments are left out of the search for dots: "game.Box<ui.Slot>" gives the module
  // "game" and the name "Box<ui.Slot>", not "Slot>".
  const std::string_view plain = std::string_view(type.fullName).substr(0, type.fullName.find('<'));
  const std::size_t lastDot = plain.rfind('.');
  type.name = lastDot == plain.npos ? type.fullName : type.fullName.substr(lastDot + 1);
  if (lastDot != plain.npos) type.module = plain.substr(0, plain.find('.'));
  return type;
}

void detail::Publish(const Type& type) {
  Registry& registry = TheRegistry();
  // A repeated call must add nothing: a second entry in byName would make Find call the type
  // ambiguous with itself. The check below on the full name prevents the same for a type without a
  // namespace.
  if (std::ranges::count(registry.published, &type) > 0) return;
  registry.published.push_back(&type);
  registry.byName.emplace(type.name, &type);
  if (type.fullName != type.name) registry.byName.emplace(type.fullName, &type);
}

void detail::AddParent(Type& type, Type::Parent parent) {
  // Publishing the parent first puts it ahead of the derived type in All(), unless that one is
  // already listed.
  Publish(*parent.type);
  // Drops a parent that is already reached, directly or through another parent.
  if (!type.IsA(*parent.type)) type.parents.push_back(parent);
}

}  // namespace platform
