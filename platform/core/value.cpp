/*
 * Moves content between boxes and typed memory, and compares it. GetInstance is the common path:
 * it turns a held reference into the live object and anything else into the box's own content.
 * References are read and written through their type's getObject and setObject, other types
 * through assign.
 */
#include "platform/core/value.h"

#include "platform/core/registry.h"

namespace platform {

Value Value::CopyOf(Instance instance) {
  const Type& type = *instance.type;
  if (type == TypeOf<Value>()) return *static_cast<const Value*>(instance.address);
  // The pointer goes through the converting constructor, so the copy refers to the same object,
  // and a null reference gives a null value.
  if (type.kind == TypeKind::Reference) return type.getObject(instance.address);
  if (!type.assign) throw NotSupportedError(type.name + " can't be copied.");
  Value copy = type.Create();
  type.assign(copy.box_.get(), instance.address);
  return copy;
}

bool Value::IsNull() const { return !type_ || (type_->kind == TypeKind::Reference && !GetObject()); }

Instance Value::GetInstance() const {
  if (Object* object = GetObject()) return InstanceOf(*object);
  return IsNull() ? Instance() : Instance{box_.get(), type_};
}

Object* Value::GetObject() const {
  return type_ && type_->kind == TypeKind::Reference ? type_->getObject(box_.get()) : nullptr;
}

void Value::AssignTo(Instance target) const {
  const Type& type = *target.type;
  if (type == TypeOf<Value>()) {
    *static_cast<Value*>(target.address) = *this;
  } else if (type.kind == TypeKind::Reference) {
    // A value that is no object has to be refused before setObject: its GetObject is null and
    // would pass for a null reference.
    if ((!IsNull() && !GetObject()) || !type.setObject(target.address, GetObject())) ThrowNot(*type.element);
  } else if (!type.assign) {
    throw NotSupportedError(type.name + " can't be assigned.");
  } else if (IsNull()) {
    type.assign(target.address, type.Create().box_.get());
  } else if (const void* content = GetInstance().As(type)) {
    // Content of a derived type is accepted too; As gives the address of its `type` part, and that
    // part alone is assigned.
    type.assign(target.address, content);
  } else if (type.kind == TypeKind::Optional && GetInstance().As(*type.element)) {
    // A bare element fits an optional: a boxed int makes room for one entry, then is assigned to
    // it.
    type.resize(target.address, 1);
    AssignTo({type.at(target.address, 0), type.element});
  } else {
    ThrowNot(type);
  }
}

bool Value::operator==(const Value& other) const {
  if (IsNull() || other.IsNull()) return IsNull() == other.IsNull();
  // Engine objects are equal only when they are the same object.
  if (GetObject()) return GetObject() == other.GetObject();
  if (type_ != other.type_) return false;
  return box_ == other.box_ || (type_->equals && type_->equals(box_.get(), other.box_.get()));
}

std::string_view Value::TextView() const { return As<std::string>(); }

void Value::Hold(Object* object) {
  if (object) *this = Value(TypeOf<Ref<Object>>(), std::make_shared<Ref<Object>>(object));
}

void Value::HoldText(std::string_view text) {
  *this = Value(TypeOf<std::string>(), std::make_shared<std::string>(text));
}

void Value::ThrowNot(const Type& wanted) const {
  throw InvalidCastError((IsNull() ? "Null" : "A value of type " + GetType()->name) + " is no " +
                         wanted.name + ".");
}

}  // namespace platform
