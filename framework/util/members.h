// Fields, properties and methods by name, over the type registry. Searches give null when they find nothing.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/registry.h"

namespace Vandrel::C {

// A member is found when the flags name both its binding and its visibility.
enum class MemberFlags { Instance = 1, Static = 2, Public = 4, NonPublic = 8, DeclaredOnly = 16 };

constexpr MemberFlags operator|(MemberFlags a, MemberFlags b) {
  return static_cast<MemberFlags>(static_cast<int>(a) | static_cast<int>(b));
}

// The members of a type, then those of each base. A type's list is read only once the walk gets to it.
template <class Member>
class MemberSequence {
 public:
  using Declared = std::vector<const Member*> (*)(const platform::Type&);

  class Iterator {
   public:
    using value_type = const Member*;
    using difference_type = std::ptrdiff_t;

    Iterator(const platform::Type& type, Declared declared) : next_(&type), declared_(declared) { Refill(); }

    const Member* operator*() const { return platform::At(members_, index_); }
    Iterator& operator++() {
      ++index_;
      Refill();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return index_ >= std::ssize(members_); }

   private:
    void Refill() {
      for (; *this == std::default_sentinel && next_; next_ = next_->base) {
        members_ = declared_(*next_);
        index_ = 0;
      }
    }

    const platform::Type* next_;
    Declared declared_;
    std::vector<const Member*> members_;
    std::ptrdiff_t index_ = 0;
  };

  MemberSequence(const platform::Type& type, Declared declared) : type_(&type), declared_(declared) {}

  Iterator begin() const { return {*type_, declared_}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  const platform::Type* type_;
  Declared declared_;
};

MemberSequence<platform::MemberInfo> AllMembers(const platform::Type& type);
MemberSequence<platform::FieldInfo> AllFields(const platform::Type& type);
MemberSequence<platform::FieldInfo> AllProperties(const platform::Type& type);
MemberSequence<platform::MethodInfo> AllMethods(const platform::Type& type);

// These search the type, then its bases.
const platform::FieldInfo* GetFieldUpwards(const platform::Type& type, std::string_view fieldName,
                                           MemberFlags flags);
const platform::FieldInfo* GetInstanceField(const platform::Type& type, std::string_view fieldName);
const platform::FieldInfo* GetStaticField(const platform::Type& type, std::string_view fieldName);
const platform::FieldInfo* GetInstanceProperty(const platform::Type& type, std::string_view propertyName);
const platform::FieldInfo* GetStaticProperty(const platform::Type& type, std::string_view propertyName);
const platform::MethodInfo* GetInstanceMethod(const platform::Type& type, std::string_view methodName);
const platform::MethodInfo* GetStaticMethod(const platform::Type& type, std::string_view methodName);

// A dotted path in which two marker parts follow each list: "slots.items.[2].outline".
const platform::FieldInfo* GetFieldViaPath(const platform::Type& type, std::string_view path,
                                           MemberFlags flags);

// Whose member is meant: an object's, a boxed value's or, given a Type, that type's static one.
struct MemberOwner {
  MemberOwner(const platform::Type& type) : instance{nullptr, &type} {}
  MemberOwner(const platform::Value& boxed);
  template <class T>
  MemberOwner(const platform::Ref<T>& object) : MemberOwner(*object) {}
  template <class T>
  requires(std::is_class_v<T> && !std::is_const_v<T> && !platform::kIsRef<T> &&
           !std::is_same_v<T, platform::Value> && !std::is_same_v<T, platform::Type> &&
           !std::is_same_v<T, MemberOwner>) MemberOwner(T& object)
      : instance{&object, &platform::TypeOf<T>()} {
    if constexpr (std::is_polymorphic_v<T>)
      instance = {dynamic_cast<void*>(&object), &platform::Type::Of(typeid(object))};
  }

  platform::Instance instance;
};

// A member that does not exist is the argument error.
platform::Value GetFieldValue(MemberOwner owner, std::string_view fieldName);
void SetFieldValue(MemberOwner owner, std::string_view fieldName, const platform::Value& value);
platform::Value GetPropertyValue(MemberOwner owner, std::string_view propertyName);
void SetPropertyValue(MemberOwner owner, std::string_view propertyName, const platform::Value& value);
platform::Value InvokeMethod(MemberOwner owner, std::string_view methodName,
                             const std::vector<platform::Value>& parameters = {});

}  // namespace Vandrel::C
