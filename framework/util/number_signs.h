// Numbers in other signs than the invariant ones, which are all that formatting and parsing know.
#pragma once

#include <string>
#include <string_view>

namespace Vandrel {

struct NumberSigns {
  // A number's invariant text in these signs.
  std::string FromInvariant(std::string_view number) const;
  // The other way. An invariant sign that has no meaning here leaves a text that is no number.
  std::string ToInvariant(std::string_view number) const;

  std::string decimalSeparator = ".";
  std::string groupSeparator = ",";
  std::string negativeSign = "-";
};

}  // namespace Vandrel
