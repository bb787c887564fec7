// What the registry knows of a type. Filled through registry.h; read by asset loading, template copying,
// handlers wired by name, reflection and conversion. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/delegate.h"

namespace platform {

class Value;

// The primitives come first, in the order of their type codes.
enum class TypeKind {
  Bool,
  Char,
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  Text,
  Enum,
  Class,      // A record, or an engine object's class.
  Interface,  // An abstract class that is no engine object.
  List,       // std::vector
  Optional,   // std::optional; a list of at most one.
  Reference,  // Ref
  Event,
};

// An object in memory together with its type.
struct Instance {
  void* address = nullptr;
  const Type* type = nullptr;

  // The address of its part that is a `base`; null when it has none.
  void* As(const Type& base) const;
};

struct MemberInfo {
  std::string name;
  const Type* declaringType = nullptr;
  bool isStatic = false;
  bool isPublic = true;
  std::vector<Value> attributes;
};

// A field or a property. Statics ignore the instance.
struct FieldInfo : MemberInfo {
  Value Get(Instance instance) const;
  void Set(Instance instance, const Value& value) const;

  bool IsProperty() const { return !locate; }
  bool CanWrite() const { return locate || set; }
  // Whether assets fill it and copies take it.
  bool IsSaved() const { return !isStatic && CanWrite(); }

  const Type* type = nullptr;
  // These take the address of the declaring type's part.
  Delegate<void*(void*)> locate;
  Delegate<Value(void*)> get;
  Action<void*, const Value&> set;
};

struct MethodInfo : MemberInfo {
  // Throws the argument error for a wrong count and the invalid-cast error for a wrong type.
  Value Invoke(Instance instance, std::span<const Value> arguments) const;

  std::vector<const Type*> parameters;
  Delegate<Value(void*, std::span<const Value>)> call;
};

struct Enumerator {
  std::string name;
  std::int64_t value;
};

class Type {
 public:
  // The registered types, in the order of registration.
  static const std::vector<const Type*>& All();
  // By full name, or by simple name. Null when there is none; the argument error when there are two.
  static const Type* Find(std::string_view name);
  static const Type* Find(const std::type_info& info);
  // As Find, but an unknown type is the invalid-operation error.
  static const Type& Of(const std::type_info& info);

  // True for the type itself, its bases and their interfaces.
  bool IsA(const Type& other) const;
  bool IsInteger() const { return kind >= TypeKind::Int8 && kind <= TypeKind::UInt64; }
  // These two search the bases as well.
  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;
  // The saved fields and properties, those of the bases first.
  std::vector<const FieldInfo*> SavedFields() const;
  // A boxed default value; the not-supported error for an engine object or without a default constructor.
  Value Create() const;

  bool operator==(const Type& other) const { return this == &other; }

  struct Parent {
    const Type* type;
    void* (*upcast)(void*);
  };

  std::string name;      // "Slot"
  std::string fullName;  // "game.Slot"
  std::string module;    // The outermost namespace.
  TypeKind kind = TypeKind::Class;
  bool isAbstract = false;
  bool isEngineObject = false;
  const Type* base = nullptr;
  std::vector<Parent> parents;  // The base and the interfaces.
  // What a list, an optional or a reference holds; an enumeration's underlying type.
  const Type* element = nullptr;
  std::vector<FieldInfo> fields;    // Its own, with its properties.
  std::vector<MethodInfo> methods;  // Its own.
  std::vector<Enumerator> enumerators;
  std::vector<Value> attributes;

  // What the type can do, each null when it can't.
  std::shared_ptr<void> (*create)() = nullptr;
  std::unique_ptr<Object> (*createObject)() = nullptr;
  void (*assign)(void* to, const void* from) = nullptr;
  bool (*equals)(const void* a, const void* b) = nullptr;
  // The short form in assets, such as "#ff8800" for a colour. Throws the format error.
  Action<void*, const std::string&> parseText;
  // Integers and enumerations.
  std::int64_t (*getInteger)(const void*) = nullptr;
  void (*setInteger)(void*, std::int64_t) = nullptr;
  // Lists and optionals.
  std::size_t (*size)(const void*) = nullptr;
  void (*resize)(void*, std::size_t) = nullptr;
  void* (*at)(void*, std::size_t) = nullptr;
  // References. setObject gives false when the object is not of the element type.
  Object* (*getObject)(const void*) = nullptr;
  bool (*setObject)(void*, Object*) = nullptr;
  // Events: adds a listener that is handed the boxed arguments, and returns it.
  const DelegateBody* (*addListener)(void*, Object& owner, Action<std::span<const Value>>) = nullptr;
};

// The most derived object and its type.
Instance InstanceOf(Object& object);

namespace detail {
Type& NewType(const std::type_info& info);
void Publish(const Type& type);
void AddParent(Type& type, Type::Parent parent);
}  // namespace detail

}  // namespace platform
