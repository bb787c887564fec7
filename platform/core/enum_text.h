// Registered enumerations to and from text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/value.h"

namespace platform {

enum class LetterCase { Exact, Ignore };

// A member's name, several joined by commas (their bits are combined), or a number that the type can hold.
std::optional<std::int64_t> TryParseEnum(const Type& type, std::string_view text, LetterCase letterCase);
// The number itself when no member has it.
std::string EnumName(const Type& type, std::int64_t value);
// A box of an enumeration or integer type, holding the low bits of `value`.
Value BoxInteger(const Type& type, std::int64_t value);

}  // namespace platform
