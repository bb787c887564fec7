// The name of a C++ type, whether or not the registry has seen it.
#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// With its namespaces, as in "game.Slot".
std::string DottedName(const std::type_info& info);

}  // namespace platform
