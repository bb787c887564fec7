// Any boxed value as text.
#pragma once

#include <string>

#include "platform/core/value.h"

namespace platform {

// Primitives, dates and durations as ToText gives them; an enumeration's member by name; null as the empty
// text. Anything else by its registered ToString method, or failing that: an engine object by its name, a
// record of numbers as "(1, 2, 3)", the rest by the name of the type.
std::string ValueText(const Value& value);

}  // namespace platform
