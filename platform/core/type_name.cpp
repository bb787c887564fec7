/*
 * Turns the compiler's name for a type into a readable one with dots.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace platform {

std::string DottedName(const std::type_info& info) {
  if (info == typeid(std::string)) return "string";
  // The buffer comes from malloc, hence the free; on failure it is null and the mangled name is
  // used.
  char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr);
  std::string name = demangled ? demangled : info.name();
  std::free(demangled);
  const auto replaceAll = [&](std::string_view from, std::string_view to) {
    for (std::size_t at; (at = name.find(from)) != std::string::npos;) name.replace(at, from.size(), to);
  };
  // Must come first, as the next step would break up the "::" in this pattern.
  replaceAll("(anonymous namespace)::", "");
  replaceAll("::", ".");
  return name;
}

}  // namespace platform
