/*
 * Looks up fields, properties and methods by name in the type registry, and reads, writes or calls
 * them for a MemberOwner. The searches by name run through Find over a lazy MemberSequence, which
 * goes from the type to its bases, so the most derived declaration wins. The value functions at
 * the end go through Existing, which turns a search without result into an error. GetFieldViaPath
 * is apart from these: it follows a dotted path from type to type.
 */
#include "framework/util/members.h"

#include "platform/core/format.h"

namespace Vandrel::C {
namespace {

using namespace platform;

// Both visibilities are allowed here, so only the binding decides whether a member fits.
constexpr MemberFlags kAnyInstance = MemberFlags::Instance | MemberFlags::Public | MemberFlags::NonPublic;
constexpr MemberFlags kAnyStatic = MemberFlags::Static | MemberFlags::Public | MemberFlags::NonPublic;

// Properties lie in the same list as fields, and only IsProperty tells them apart. The pointers
// lead into the type's own list, not to copies.
template <bool kProperties>
std::vector<const FieldInfo*> DeclaredFields(const Type& type) {
  std::vector<const FieldInfo*> fields;
  for (const FieldInfo& field : type.fields) {
    if (field.IsProperty() == kProperties) fields.push_back(&field);
  }
  return fields;
}

std::vector<const MethodInfo*> DeclaredMethods(const Type& type) {
  std::vector<const MethodInfo*> methods;
  for (const MethodInfo& method : type.methods) methods.push_back(&method);
  return methods;
}

std::vector<const MemberInfo*> DeclaredMembers(const Type& type) {
  std::vector<const MemberInfo*> members;
  for (const FieldInfo& field : type.fields) members.push_back(&field);
  for (const MethodInfo& method : type.methods) members.push_back(&method);
  return members;
}

// Takes a lazy sequence as well as a plain vector. With a sequence, the lists of the bases stay
// unread once a match is found.
template <class Members>
auto Find(const Members& members, std::string_view name, MemberFlags flags)
    -> std::remove_cvref_t<decltype(*members.begin())> {
  for (const auto* member : members) {
    // A member fits when its two bits add nothing to the flags. A non-public static one needs 2 |
    // 8 = 10: kAnyStatic is 14 and stays 14, while kAnyInstance is 13 and would become 15.
    const MemberFlags needed = (member->isStatic ? MemberFlags::Static : MemberFlags::Instance) |
                               (member->isPublic ? MemberFlags::Public : MemberFlags::NonPublic);
    if (member->name == name && (flags | needed) == flags) return member;
  }
  return nullptr;
}

const FieldInfo* GetPropertyUpwards(const Type& type, std::string_view propertyName, MemberFlags flags) {
  return Find(AllProperties(type), propertyName, flags);
}

const MethodInfo* GetMethodUpwards(const Type& type, std::string_view methodName, MemberFlags flags) {
  return Find(AllMethods(type), methodName, flags);
}

// The search is one of the three Upwards functions, which share a signature for this.
template <class Search>
const auto& Existing(Search search, const MemberOwner& owner, std::string_view name) {
  const auto [address, type] = owner.instance;
  // An owner without an address was made from a Type, so it reaches static members only, and an
  // owner with one reaches instance members only.
  const auto* member = search(*type, name, address ? kAnyInstance : kAnyStatic);
  if (!member) throw ArgumentError(Format("{0} has no such member: {1}.", type->name, name));
  return *member;
}

// Each part is looked up only among the fields its type declares itself, not in the bases. A path
// without parts gives null.
const FieldInfo* FollowPath(const Type* type, const std::vector<std::string>& parts, MemberFlags flags) {
  constexpr int kMarkerParts = 2;
  const FieldInfo* field = nullptr;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    field = Find(DeclaredFields<false>(*type), parts[i], flags);
    if (!field) return nullptr;
    type = field->type;
    // The next part belongs to the element, so the markers are jumped over. In
    // "slots.items.[2].outline" with slots a list, i goes from 0 to 2 and the loop moves it on to
    // 3, "outline". A path that ends at the markers gives the list field itself.
    if (type->kind == TypeKind::List || type->kind == TypeKind::Optional) {
      type = type->element;
      i += kMarkerParts;
    }
    // Comes after the element step, so that a list of references also leads on to the type
    // referred to.
    if (type->kind == TypeKind::Reference) type = type->element;
  }
  return field;
}

}  // namespace

// The sequence keeps a pointer to the type, which must outlive it.
MemberSequence<MemberInfo> AllMembers(const Type& type) { return {type, DeclaredMembers}; }
MemberSequence<FieldInfo> AllFields(const Type& type) { return {type, DeclaredFields<false>}; }
MemberSequence<FieldInfo> AllProperties(const Type& type) { return {type, DeclaredFields<true>}; }
MemberSequence<MethodInfo> AllMethods(const Type& type) { return {type, DeclaredMethods}; }

const FieldInfo* GetFieldUpwards(const Type& type, std::string_view fieldName, MemberFlags flags) {
  return Find(AllFields(type), fieldName, flags);
}

const FieldInfo* GetInstanceField(const Type& type, std::string_view fieldName) {
  return GetFieldUpwards(type, fieldName, kAnyInstance);
}

const FieldInfo* GetStaticField(const Type& type, std::string_view fieldName) {
  return GetFieldUpwards(type, fieldName, kAnyStatic);
}

const FieldInfo* GetInstanceProperty(const Type& type, std::string_view propertyName) {
  return GetPropertyUpwards(type, propertyName, kAnyInstance);
}

const FieldInfo* GetStaticProperty(const Type& type, std::string_view propertyName) {
  return GetPropertyUpwards(type, propertyName, kAnyStatic);
}

const MethodInfo* GetInstanceMethod(const Type& type, std::string_view methodName) {
  return GetMethodUpwards(type, methodName, kAnyInstance);
}

const MethodInfo* GetStaticMethod(const Type& type, std::string_view methodName) {
  return GetMethodUpwards(type, methodName, kAnyStatic);
}

const FieldInfo* GetFieldViaPath(const Type& type, std::string_view path, MemberFlags flags) {
  const std::vector<std::string> parts = Split(path, '.');
  // FollowPath leaves out bases, so the whole path is tried again from each base of the starting
  // type.
  for (const Type* start = &type; start; start = start->base) {
    if (const FieldInfo* field = FollowPath(start, parts, flags)) return field;
  }
  return nullptr;
}

MemberOwner::MemberOwner(const Value& boxed) : instance(boxed.GetInstance()) {
  // A null address has to stop here, since Existing would take it for the mark of a static owner.
  if (!instance.address) ThrowNullReference();
}

Value GetFieldValue(MemberOwner owner, std::string_view fieldName) {
  return Existing(GetFieldUpwards, owner, fieldName).Get(owner.instance);
}

void SetFieldValue(MemberOwner owner, std::string_view fieldName, const Value& value) {
  Existing(GetFieldUpwards, owner, fieldName).Set(owner.instance, value);
}

Value GetPropertyValue(MemberOwner owner, std::string_view propertyName) {
  return Existing(GetPropertyUpwards, owner, propertyName).Get(owner.instance);
}

void SetPropertyValue(MemberOwner owner, std::string_view propertyName, const Value& value) {
  Existing(GetPropertyUpwards, owner, propertyName).Set(owner.instance, value);
}

// The method is chosen by name alone; the parameters play no part in the search.
Value InvokeMethod(MemberOwner owner, std::string_view methodName, const std::vector<Value>& parameters) {
  return Existing(GetMethodUpwards, owner, methodName).Invoke(owner.instance, parameters);
}

}  // namespace Vandrel::C
