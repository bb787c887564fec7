// A vector as a JSON object of one member, whose key tells its kind: {"$v2":"1.5:2.0"}.
#pragma once

#include <string>
#include <string_view>

#include "framework/math/common.h"
#include "framework/util/number_signs.h"

namespace Vandrel::C {

// Each component is written with `numberFormat` and put into `resultFormat`. With an empty number format a 2D
// vector's components are as short as can be, and those of the others have one decimal.
std::string ParseToString(Vector2 source, const NumberSigns& formatProvider,
                          std::string_view numberFormat = "F1", std::string_view resultFormat = "{0}:{1}");
std::string ParseToString(Vector2Int source, const NumberSigns& formatProvider,
                          std::string_view numberFormat = "", std::string_view resultFormat = "{0}:{1}");
std::string ParseToString(Vector3 source, const NumberSigns& formatProvider,
                          std::string_view numberFormat = "F1",
                          std::string_view resultFormat = "{0}:{1}:{2}");
std::string ParseToString(Vector3Int source, const NumberSigns& formatProvider,
                          std::string_view numberFormat = "", std::string_view resultFormat = "{0}:{1}:{2}");
std::string ParseToString(Vector4 source, const NumberSigns& formatProvider,
                          std::string_view numberFormat = "F1",
                          std::string_view resultFormat = "{0}:{1}:{2}:{3}");

// The same with the invariant signs; `formats` are the number format and the result format, as far as given.
template <class Vector, std::convertible_to<std::string_view>... Formats>
std::string ParseToString(Vector source, const Formats&... formats) {
  return ParseToString(source, NumberSigns(), formats...);
}

}  // namespace Vandrel::C
