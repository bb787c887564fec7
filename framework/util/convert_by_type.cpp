/*
 * Converts a Value to a type known only at run time, given as a Type or as a TypeCode. ToPrim
 * returns a value that is already of the type, checks that the type is supported and then leaves
 * the work to ConvertToSupported. That one deals with enumerations and characters itself, sends
 * types with the code Object to ConverterFor and the rest to ConvertByCode. TryToPrim turns
 * exceptions into false, and Coerce adds a general conversion and a default for unsupported types.
 */
#include "framework/util/convert_by_type.h"

#include "framework/math/numerics.h"
#include "framework/util/convert_fallback.h"
#include "framework/util/error.h"
#include "platform/core/enum_text.h"
#include "platform/core/value_text.h"

namespace Vandrel::ConvertUtil {
namespace {

using namespace platform;

using Converter = Value (*)(const Value&, const Type&);

// For the types whose code is Object; null when the type is not supported.
Converter ConverterFor(const Type& type) {
  using In = const Value&;
  using To = const Type&;
  // The lambdas capture nothing, which lets them become plain function pointers. A type added here
  // is supported at once, since IsSupportedType asks this same function.
  if (type == TypeOf<Value>()) return [](In value, To) { return value; };
  if (type == TypeOf<TimeSpan>()) return [](In value, To) { return Value(ToTime(value)); };
  if (type == TypeOf<Vector2>()) return [](In value, To) { return Value(ToVector2(value)); };
  if (type == TypeOf<Vector3>()) return [](In value, To) { return Value(ToVector3(value)); };
  if (type == TypeOf<Vector4>()) return [](In value, To) { return Value(ToVector4(value)); };
  if (type == TypeOf<Quaternion>()) return [](In value, To) { return Value(ToQuaternion(value)); };
  if (type == TypeOf<Color>()) return [](In value, To) { return Value(ToColor(value)); };
  if (type == TypeOf<Color32>()) return [](In value, To) { return Value(ToColor32(value)); };
  if (type == TypeOf<Vector2Int>()) return [](In value, To) { return Value(ToVector2Int(value)); };
  if (type == TypeOf<Vector3Int>()) return [](In value, To) { return Value(ToVector3Int(value)); };
  // This tests descent, not identity, so one entry serves every concrete INumeric. It is the only
  // converter that needs the target type, to know which one to create.
  if (type.IsA(TypeOf<INumeric>()) && !type.isAbstract)
    return [](In value, To to) { return ToNumeric(&to, value); };
  return nullptr;
}

// Finds a member from the value's text in any letter case and boxes its number as the enumeration.
// Text that TryParseEnum can't read throws ArgumentError, which TryToEnum relies on.
Value ParseEnum(const Type& type, const Value& value) {
  const std::string text = ValueText(value);
  const auto number = TryParseEnum(type, text, LetterCase::Ignore);
  if (!number) throw ArgumentError(Format("{0} has no member {1}.", type.name, text));
  return BoxInteger(type, *number);
}

// Object hands the value back unchanged. Empty and codes without a case give null instead of
// throwing.
Value ConvertByCode(const Value& value, TypeCode code) {
  switch (code) {
    case TypeCode::Object: return value;
    case TypeCode::DBNull: return DBNull();
    case TypeCode::Boolean: return ToBool(value);
    case TypeCode::Char: return ToChar(value);
    case TypeCode::SByte: return ToSByte(value);
    case TypeCode::Byte: return ToByte(value);
    case TypeCode::Int16: return ToShort(value);
    case TypeCode::UInt16: return ToUShort(value);
    case TypeCode::Int32: return ToInt(value);
    case TypeCode::UInt32: return ToUInt(value);
    case TypeCode::Int64: return ToLong(value);
    case TypeCode::UInt64: return ToULong(value);
    case TypeCode::Single: return ToSingle(value);
    case TypeCode::Double: return ToDouble(value);
    case TypeCode::Decimal: return ToDecimal(value);
    case TypeCode::DateTime: return ToDate(value);
    case TypeCode::String: return ValueText(value);
    default: return {};
  }
}

// The type must have passed IsSupportedType, because the result of ConverterFor is called without
// a null test.
Value ConvertToSupported(const Value& value, const Type& type) {
  if (type.kind == TypeKind::Enum) {
    const auto [address, source] = value.GetInstance();
    // Null becomes the number 0, whether or not the enumeration has a member for it. An integer
    // keeps its number without a look at the members, and anything else is read as text.
    if (!source) return BoxInteger(type, 0);
    return IsInteger(TypeCodeOf(source)) ? BoxInteger(type, source->getInteger(address))
                                         : ParseEnum(type, value);
  }
  // One code covers several character types, so the box is made from the type itself.
  if (type.kind == TypeKind::Char) return BoxInteger(type, ToChar(value));
  const TypeCode code = TypeCodeOf(&type);
  return code == TypeCode::Object ? ConverterFor(type)(value, type) : ConvertByCode(value, code);
}

bool IsInstanceOf(const Value& value, const Type& type) { return value.GetInstance().As(type) != nullptr; }

}  // namespace

Value ToEnumOfType(const Type& enumType, const Value& value) {
  if (enumType.kind != TypeKind::Enum) throw ArgumentError(enumType.name + " is no enumeration.", "enumType");
  // Numeric text counts as a number here, so "3" becomes the value 3 without a search among the
  // names.
  return value.IsNull() || IsNumeric(value) ? BoxInteger(enumType, ToInt(value)) : ParseEnum(enumType, value);
}

bool IsSupportedType(const Type* tp) { return IsSupportedType(tp, TypeCodeOf(tp)); }

bool IsSupportedType(const Type* tp, TypeCode code) {
  // An enumeration is supported whatever code comes with it. Without a type, the code alone
  // decides, and Object is then refused because there is no converter to look up.
  if (tp && tp->kind == TypeKind::Enum) return true;
  if (code == TypeCode::Object) return tp && ConverterFor(*tp);
  return code >= TypeCode::Empty && code <= TypeCode::String;
}

Value ToPrim(const Value& value, const Type* tp) {
  Error::ThrowArgumentNullException(tp, "tp");
  // This comes before the support test, so a value that already has the type is returned even if
  // the type is not supported.
  if (IsInstanceOf(value, *tp)) return value;
  if (!IsSupportedType(tp)) throw Exception(tp->name + " is not accepted as a type for ConvertUtil.ToPrim.");
  return ConvertToSupported(value, *tp);
}

// Makes no support check: a code that ConvertByCode has no case for gives null, where the overload
// with a type throws.
Value ToPrim(const Value& value, TypeCode code) {
  return TypeCodeOf(value.GetType()) == code ? value : ConvertByCode(value, code);
}

bool TryToPrim(const Value& value, const Type* tp, Value& output) {
  try {
    output = ToPrim(value, tp);
    return true;
  } catch (const std::exception&) {
    // Clears the output so that the caller doesn't go on with an earlier value.
    output = {};
    return false;
  }
}

Value Coerce(const Value& value, const Type* tp) {
  Error::ThrowArgumentNullException(tp, "tp");
  // Supported types keep the strictness of ToPrim, so an unknown member's name still throws from
  // here.
  if (IsInstanceOf(value, *tp) || IsSupportedType(tp)) return ToPrim(value, tp);
  if (IsConvertible(value)) {
    // A platform exception becomes null, and null falls through to the default below.
    const Value changed = detail::OrZero([&] { return ChangeType(value, *tp); });
    if (!changed.IsNull()) return changed;
  }
  // Only a class with a creation function gets a new object.
  return tp->kind == TypeKind::Class && tp->create ? tp->Create() : Value();
}

// Passes whole numbers on as 64-bit integers and all others as doubles. An INumeric is judged by
// the type it stores, not by its own.
Value ToNumeric(const Type* tp, const Value& value) {
  TypeCode code = TypeCodeOf(value.GetType());
  if (const auto* numeric = value.TryAs<INumeric>()) code = numeric->GetUnderlyingTypeCode();
  // The range runs from Boolean to UInt64 in the order of TypeCode; a signed byte is left out and
  // goes by way of double. Text lies outside the range as well, so "7" arrives as 7.0.
  const bool whole =
      value.IsNull() || (code >= TypeCode::Boolean && code <= TypeCode::UInt64 && code != TypeCode::SByte);
  if (whole)
    return Numerics::CreateNumeric(tp, value.IsNull() ? std::int64_t{0} : ConvertTo<std::int64_t>(value));
  return Numerics::CreateNumeric(tp, ToDouble(value));
}

}  // namespace Vandrel::ConvertUtil
