// Circular and hyperbolic functions, in radians, evaluated in double and narrowed.
#pragma once

#include <cmath>

#include "framework/math/common.h"
#include "framework/math/constants.h"
#include "framework/math/powers.h"

namespace Vandrel::M {

VANDREL_INLINE float Cos(float angRad) { return static_cast<float>(std::cos(double{angRad})); }
VANDREL_INLINE float Sin(float angRad) { return static_cast<float>(std::sin(double{angRad})); }
VANDREL_INLINE float Tan(float angRad) { return static_cast<float>(std::tan(double{angRad})); }
VANDREL_INLINE float Acos(float value) { return static_cast<float>(std::acos(double{value})); }
VANDREL_INLINE float Asin(float value) { return static_cast<float>(std::asin(double{value})); }
VANDREL_INLINE float Atan(float value) { return static_cast<float>(std::atan(double{value})); }
VANDREL_INLINE float Atan2(float y, float x) { return static_cast<float>(std::atan2(double{y}, double{x})); }

VANDREL_INLINE float Csc(float angRad) { return 1 / Sin(angRad); }
VANDREL_INLINE float Sec(float angRad) { return 1 / Cos(angRad); }
VANDREL_INLINE float Cot(float angRad) { return 1 / Tan(angRad); }
VANDREL_INLINE float Ver(float angRad) { return 1 - Cos(angRad); }         // versine
VANDREL_INLINE float Cvs(float angRad) { return 1 - Sin(angRad); }         // coversine
VANDREL_INLINE float Crd(float angRad) { return 2 * Sin(angRad * 0.5f); }  // chord

// sin(x) / x, and 1 at 0.
VANDREL_INLINE double Sinc(double x) {
  const double w = std::abs(x);
  return w < SINC_W ? x * x * SINC_P_C2 + 1 + (x * x) * (x * x) * SINC_P_C4 : std::sin(w) / w;
}
VANDREL_INLINE float Sinc(float x) { return static_cast<float>(Sinc(double{x})); }

// x / sin(x), and 1 at 0.
VANDREL_INLINE double SincRcp(double x) {
  const double w = std::abs(x);
  return w < SINC_W ? x * x * SINCRCP_P_C2 + 1 + (x * x) * (x * x) * SINCRCP_P_C4 : w / std::sin(w);
}
VANDREL_INLINE float SincRcp(float x) { return static_cast<float>(SincRcp(double{x})); }

VANDREL_INLINE float Cosh(float x) { return static_cast<float>(std::cosh(double{x})); }
VANDREL_INLINE float Sinh(float x) { return static_cast<float>(std::sinh(double{x})); }
VANDREL_INLINE float Tanh(float x) { return static_cast<float>(std::tanh(double{x})); }
VANDREL_INLINE float Acosh(float x) { return Log(x + Sqrt(x * x - 1)); }
// Not ln(x + sqrt(x^2 + 1)), which cancels to nothing for negative x.
VANDREL_INLINE float Asinh(float x) { return static_cast<float>(std::asinh(double{x})); }
VANDREL_INLINE float Atanh(float x) { return 0.5f * Log((1 + x) / (1 - x)); }

}  // namespace Vandrel::M
