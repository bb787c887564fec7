#include "platform/core/enum_text.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/core/parse.h"

namespace platform {
namespace {

bool IsUnsigned64(const Type& type) { return Deref(type.element).kind == TypeKind::UInt64; }

std::optional<std::int64_t> TryParseNumber(const Type& type, std::string_view text) {
  if (IsUnsigned64(type)) return TryParse<std::uint64_t>(text);
  const auto number = TryParseLong(text);
  const bool fits = number && type.getInteger(BoxInteger(type, *number).GetInstance().address) == *number;
  return fits ? number : std::nullopt;
}

}  // namespace

std::optional<std::int64_t> TryParseEnum(const Type& type, std::string_view text, LetterCase letterCase) {
  if (type.kind != TypeKind::Enum) throw ArgumentError(type.name + " is no enumeration.", "type");
  if (const auto number = TryParseNumber(type, text)) return number;
  std::int64_t bits = 0;
  for (const std::string& part : Split(text, ',')) {
    const auto member = std::ranges::find_if(type.enumerators, [&](const Enumerator& candidate) {
      return letterCase == LetterCase::Ignore ? EqualsIgnoreCase(candidate.name, Trim(part))
                                              : candidate.name == Trim(part);
    });
    if (member == type.enumerators.end()) return std::nullopt;
    bits |= member->value;
  }
  return bits;
}

std::string EnumName(const Type& type, std::int64_t value) {
  const auto member = std::ranges::find(type.enumerators, value, &Enumerator::value);
  if (member != type.enumerators.end()) return member->name;
  return IsUnsigned64(type) ? ToText(static_cast<std::uint64_t>(value)) : ToText(value);
}

Value BoxInteger(const Type& type, std::int64_t value) {
  if (!type.setInteger) throw ArgumentError(type.name + " holds no whole number.", "type");
  Value box = type.Create();
  type.setInteger(box.GetInstance().address, value);
  return box;
}

}  // namespace platform
