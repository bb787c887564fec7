/*
 * Converts between primitive types, text and boxed values. ConvertBoxed unpacks a value by its
 * type code and hands it to ConvertTo as a plain C++ type, while ConvertText parses text.
 * ChangeType picks the target from a code or type known only at run time and boxes the result.
 * Classes that implement IConvertible take part through ToPrimitive, whose result is converted in
 * their place.
 */
#include "platform/core/convert.h"

#include "platform/core/text.h"

namespace platform {
namespace {

template <class T>
T Required(const std::optional<T>& parsed) {
  if (!parsed) throw FormatError();
  return *parsed;
}

}  // namespace

template <class To>
To detail::ConvertText(std::string_view text) {
  if constexpr (std::same_as<To, bool>) {
    return Required(TryParseBool(text));
  } else if constexpr (std::same_as<To, char16_t>) {
    const std::u32string characters = DecodeUtf8(text);
    // U+1F600 is one character but doesn't fit in 16 bits, so it is refused, as is empty text.
    if (characters.size() != 1 || characters[0] > 0xFFFF)
      throw FormatError("The text is not exactly one character.");
    return static_cast<char16_t>(characters[0]);
  } else if constexpr (std::same_as<To, Decimal>) {
    return Decimal::Parse(text);
  } else if constexpr (std::same_as<To, DateTime>) {
    return Required(DateTime::TryParse(text));
  } else {
    return Parse<To>(text);
  }
}

template <class To>
To detail::ConvertBoxed(const Value& value) {
  // Tested before the type code, which for a class would lead to the cast error below. A primitive
  // that is itself convertible is unwrapped again.
  if (const auto* convertible = value.TryAs<IConvertible>())
    return ConvertBoxed<To>(convertible->ToPrimitive());
  const auto [address, type] = value.GetInstance();
  switch (TypeCodeOf(type)) {
    // Null gives the target's default, such as 0 or empty text, whereas ChangeType keeps null as
    // null.
    case TypeCode::Empty: return To{};
    case TypeCode::Boolean: return ConvertTo<To>(type->getInteger(address) != 0);
    case TypeCode::Char:
      return value.Is<char>() ? ConvertTo<To>(value.As<char>())
                              : ConvertTo<To>(static_cast<char32_t>(type->getInteger(address)));
    // The cast keeps the upper half of the range from arriving as negative numbers: -1 becomes
    // 18446744073709551615.
    case TypeCode::UInt64: return ConvertTo<To>(static_cast<std::uint64_t>(type->getInteger(address)));
    case TypeCode::Single: return ConvertTo<To>(value.As<float>());
    case TypeCode::Double: return ConvertTo<To>(value.As<double>());
    case TypeCode::Decimal: return ConvertTo<To>(value.As<Decimal>());
    case TypeCode::DateTime: return ConvertTo<To>(value.As<DateTime>());
    case TypeCode::String: return ConvertTo<To>(value.As<std::string>());
    case TypeCode::DBNull:
      // Only text has a form for DBNull, the empty string. Other targets fall through to the cast
      // error.
      if (std::same_as<To, std::string>) return To{};
      [[fallthrough]];
    case TypeCode::Object: throw InvalidCastError("A value of type " + type->name + " can't be converted.");
    default: return ConvertTo<To>(type->getInteger(address));
  }
}

// The template bodies are seen only here, so each target has to be instantiated by name. Text
// needs just ConvertBoxed, which is done after the list. A new target needs a line in the list,
// and a case in ChangeType if it has a code.
#define PLATFORM_CONVERSIONS_TO(Name, Target)                    \
  template Target detail::ConvertText<Target>(std::string_view); \
  template Target detail::ConvertBoxed<Target>(const Value&);    \
  Target IConvertible::To##Name() const { return ConvertTo<Target>(ToPrimitive()); }

PLATFORM_CONVERSIONS_TO(Boolean, bool)
PLATFORM_CONVERSIONS_TO(Char, char16_t)
PLATFORM_CONVERSIONS_TO(SByte, std::int8_t)
PLATFORM_CONVERSIONS_TO(Byte, std::uint8_t)
PLATFORM_CONVERSIONS_TO(Int16, std::int16_t)
PLATFORM_CONVERSIONS_TO(UInt16, std::uint16_t)
PLATFORM_CONVERSIONS_TO(Int32, std::int32_t)
PLATFORM_CONVERSIONS_TO(UInt32, std::uint32_t)
PLATFORM_CONVERSIONS_TO(Int64, std::int64_t)
PLATFORM_CONVERSIONS_TO(UInt64, std::uint64_t)
PLATFORM_CONVERSIONS_TO(Single, float)
PLATFORM_CONVERSIONS_TO(Double, double)
PLATFORM_CONVERSIONS_TO(Decimal, Decimal)
PLATFORM_CONVERSIONS_TO(DateTime, DateTime)

#undef PLATFORM_CONVERSIONS_TO

template std::string detail::ConvertBoxed<std::string>(const Value&);

TypeCode IConvertible::GetTypeCode() const { return TypeCodeOf(ToPrimitive().GetType()); }
Value IConvertible::ToType(const Type& type) const { return ChangeType(ToPrimitive(), type); }

TypeCode TypeCodeOf(const Type* type) {
  if (!type) return TypeCode::Empty;
  // Holds only while both enumerations list Boolean to Double in the same order and TypeKind
  // counts them from 0: kind 3 gives the code three after Boolean.
  if (type->kind <= TypeKind::Double) {
    return static_cast<TypeCode>(static_cast<int>(TypeCode::Boolean) + static_cast<int>(type->kind));
  }
  if (type->kind == TypeKind::Text) return TypeCode::String;
  // An enumeration has the code of its underlying type, so it converts as that integer.
  if (type->kind == TypeKind::Enum) return TypeCodeOf(type->element);
  if (*type == TypeOf<Decimal>()) return TypeCode::Decimal;
  if (*type == TypeOf<DateTime>()) return TypeCode::DateTime;
  return *type == TypeOf<DBNull>() ? TypeCode::DBNull : TypeCode::Object;
}

bool IsConvertible(const Value& value) {
  // Relies on Empty being numbered below Object, so that both fail the test.
  return TypeCodeOf(value.GetType()) > TypeCode::Object || value.Is<IConvertible>();
}

Value ChangeType(const Value& value, TypeCode code) {
  if (value.IsNull()) return {};
  switch (code) {
    case TypeCode::Object: return value;
    case TypeCode::Boolean: return ConvertTo<bool>(value);
    case TypeCode::Char: return ConvertTo<char16_t>(value);
    case TypeCode::SByte: return ConvertTo<std::int8_t>(value);
    case TypeCode::Byte: return ConvertTo<std::uint8_t>(value);
    case TypeCode::Int16: return ConvertTo<std::int16_t>(value);
    case TypeCode::UInt16: return ConvertTo<std::uint16_t>(value);
    case TypeCode::Int32: return ConvertTo<std::int32_t>(value);
    case TypeCode::UInt32: return ConvertTo<std::uint32_t>(value);
    case TypeCode::Int64: return ConvertTo<std::int64_t>(value);
    case TypeCode::UInt64: return ConvertTo<std::uint64_t>(value);
    case TypeCode::Single: return ConvertTo<float>(value);
    case TypeCode::Double: return ConvertTo<double>(value);
    case TypeCode::Decimal: return ConvertTo<Decimal>(value);
    case TypeCode::DateTime: return ConvertTo<DateTime>(value);
    case TypeCode::String: return ConvertTo<std::string>(value);
    // Empty and DBNull can't be asked for as targets.
    default: throw InvalidCastError();
  }
}

Value ChangeType(const Value& value, const Type& type) {
  if (value.IsNull() || type == TypeOf<Value>() || value.GetInstance().As(type)) return value;
  // A code can stand for several types, an enumeration and its underlying type for one.
  const Value changed = ChangeType(value, TypeCodeOf(&type));
  // An int32 asked to become an enumeration over int32 comes out as an int32 and is refused here.
  // So is a target with the Object code, for which the value comes back unchanged.
  if (*changed.GetType() != type)
    throw InvalidCastError("A value of type " + value.GetType()->name + " can't become a " + type.name + ".");
  return changed;
}

}  // namespace platform
