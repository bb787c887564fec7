/*
 * Writes vectors as tagged JSON text. Each overload chooses a key and a number format and hands
 * its components to Tagged, which formats them, applies the caller's signs, joins them by the
 * result format and wraps the outcome.
 */
#include "framework/util/vector_text.h"

#include "platform/core/format.h"

namespace Vandrel::C {
namespace {

// For "$v2" with 1.5 and 2, "F1" and "{0}:{1}", the joined text is 1.5:2.0 and the result
// {"$v2":"1.5:2.0"}.
std::string Tagged(std::string_view key, const NumberSigns& signs, std::string_view numberFormat,
                   std::string_view resultFormat, auto... components) {
  // The signs are applied to each number before joining, so they can't alter the separators of
  // `resultFormat`. Components fill the placeholders in argument order, x being {0}.
  const std::string text =
      platform::Format(resultFormat, signs.FromInvariant(platform::ToText(components, numberFormat))...);
  // Doubled braces stand for literal ones. Nothing is escaped here, so `resultFormat` and the
  // signs must give text that may stand inside a JSON string.
  return platform::Format(R"({{"{0}":"{1}"}})", key, text);
}

// The view returned is either a literal or the caller's own, so it lives no longer than the
// argument does.
std::string_view OrOneDecimal(std::string_view numberFormat) {
  return numberFormat.empty() ? "F1" : numberFormat;
}

}  // namespace

std::string ParseToString(Vector2 source, const NumberSigns& formatProvider, std::string_view numberFormat,
                          std::string_view resultFormat) {
  return Tagged("$v2", formatProvider, numberFormat, resultFormat, source.x, source.y);
}

std::string ParseToString(Vector2Int source, const NumberSigns& formatProvider, std::string_view numberFormat,
                          std::string_view resultFormat) {
  // An empty format is passed on as it is, so (1, 2) gives 1:2 with the invariant signs.
  return Tagged("$v2Int", formatProvider, numberFormat, resultFormat, source.x, source.y);
}

std::string ParseToString(Vector3 source, const NumberSigns& formatProvider, std::string_view numberFormat,
                          std::string_view resultFormat) {
  return Tagged("$v3", formatProvider, OrOneDecimal(numberFormat), resultFormat, source.x, source.y,
                source.z);
}

std::string ParseToString(Vector3Int source, const NumberSigns& formatProvider, std::string_view numberFormat,
                          std::string_view resultFormat) {
  // The default format is empty and so becomes "F1": even whole numbers get a decimal, and (1, 2,
  // 3) gives 1.0:2.0:3.0 with the invariant signs.
  return Tagged("$v3Int", formatProvider, OrOneDecimal(numberFormat), resultFormat, source.x, source.y,
                source.z);
}

std::string ParseToString(Vector4 source, const NumberSigns& formatProvider, std::string_view numberFormat,
                          std::string_view resultFormat) {
  return Tagged("$v4", formatProvider, OrOneDecimal(numberFormat), resultFormat, source.x, source.y, source.z,
                source.w);
}

}  // namespace Vandrel::C
