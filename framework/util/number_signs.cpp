/*
 * Rewrites the signs in a number's text by position: a sign found in one list is replaced by the
 * one at the same index in the other.
 */
#include "framework/util/number_signs.h"

#include <algorithm>
#include <array>

namespace Vandrel {
namespace {

using Signs = std::array<std::string_view, 3>;

// Must keep the order of ListOf.
constexpr Signs kInvariant = {".", ",", "-"};

Signs ListOf(const NumberSigns& signs) {
  return {signs.decimalSeparator, signs.groupSeparator, signs.negativeSign};
}

// In one pass, as two sets of signs often just swap the point and the comma.
std::string Translate(std::string_view number, const Signs& from, const Signs& to) {
  std::string text;
  while (!number.empty()) {
    // An empty sign would match everywhere and remove nothing, so the loop would never end.
    const auto sign = std::ranges::find_if(
        from, [&](std::string_view each) { return !each.empty() && number.starts_with(each); });
    const std::string_view next = sign == from.end() ? number.substr(0, 1) : *sign;
    if (sign != from.end()) {
      text += to[sign - from.begin()];
    } else {
      // With "," as decimal and a space as group separator, "1.5" becomes "1?5" instead of passing
      // for an invariant number.
      text += std::ranges::count(kInvariant, next) > 0 ? "?" : next;
    }
    number.remove_prefix(next.size());
  }
  return text;
}

}  // namespace

std::string NumberSigns::FromInvariant(std::string_view number) const {
  return Translate(number, kInvariant, ListOf(*this));
}

std::string NumberSigns::ToInvariant(std::string_view number) const {
  return Translate(number, ListOf(*this), kInvariant);
}

}  // namespace Vandrel
