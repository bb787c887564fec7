// ConvertUtil: conversion to a type that is chosen at run time. TypeOf<Value>() stands for any type.
#pragma once

#include "framework/util/convert_util.h"

namespace Vandrel::ConvertUtil {

// The primitives, enumerations, dates, durations, vectors, quaternions, colours and concrete INumerics.
bool IsSupportedType(const platform::Type* tp);
bool IsSupportedType(const platform::Type* tp, platform::TypeCode code);

// Throws for a type that is not supported, an unknown member's name, and what is not one character.
platform::Value ToPrim(const platform::Value& value, const platform::Type* tp);
platform::Value ToPrim(const platform::Value& value, platform::TypeCode code);
bool TryToPrim(const platform::Value& value, const platform::Type* tp, platform::Value& output);
// As ToPrim, but a type that is not supported gives its default: null for an engine object, an interface,
// a list or an optional.
platform::Value Coerce(const platform::Value& value, const platform::Type* tp);

// A new INumeric of type `tp`.
platform::Value ToNumeric(const platform::Type* tp, const platform::Value& value);

template <class T>
T ToPrim(const platform::Value& value) {
  const platform::Value result = ToPrim(value, &platform::TypeOf<T>());
  return result.As<T>();
}

template <class T>
bool TryToPrim(const platform::Value& value, T& output) {
  platform::Value result;
  const bool converted = TryToPrim(value, &platform::TypeOf<T>(), result);
  output = converted ? result.As<T>() : T{};
  return converted;
}

template <class T>
T Coerce(const platform::Value& value) {
  const platform::Value result = Coerce(value, &platform::TypeOf<T>());
  return result.IsNull() ? T{} : result.As<T>();
}

template <class T>
T ToEnum(const platform::Value& val) {
  const platform::Value result = ToEnumOfType(platform::TypeOf<T>(), val);
  return result.As<T>();
}

template <class T>
bool TryToEnum(const platform::Value& value, T& result) {
  try {
    result = ToEnum<T>(value);
    return true;
  } catch (const platform::ArgumentError&) {
    result = T{};
    return false;
  }
}

template <class T>
T ToEnum(const platform::Value& val, T defaultValue) {
  T result;
  return TryToEnum(val, result) ? result : defaultValue;
}

}  // namespace Vandrel::ConvertUtil
