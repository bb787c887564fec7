#include "framework/math/rounding.h"

namespace Vandrel::M {

double RoundToSignificantDigits(double value, int digits) {
  constexpr double kMaxPlaces = 15;
  // From here on a double has no fraction, and scaling it up could only lose bits.
  constexpr double kAllWhole = 1e16;

  if (value == 0) return 0;
  if (!std::isfinite(value)) return value;
  const double places = digits - (std::floor(std::log10(std::abs(value))) + 1);
  if (places > kMaxPlaces) {
    throw platform::ArgumentOutOfRangeError("digits", "Rounding digits must be between 0 and 15, inclusive.");
  }
  // Whole powers of ten are exact and their reciprocals are not, hence the two forms.
  const double power = std::pow(10.0, std::abs(places));
  if (places < 0) return power * std::nearbyint(value / power);
  return std::abs(value) < kAllWhole ? std::nearbyint(value * power) / power : value;
}

}  // namespace Vandrel::M
