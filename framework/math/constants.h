// The constants of M.
#pragma once

#include <limits>

namespace Vandrel::M {

inline constexpr float TWO_PI = 6.2831855f;
inline constexpr float PI = 3.1415927f;
inline constexpr float PI_2 = 1.5707964f;
inline constexpr float PI_3 = 1.0471976f;
inline constexpr float PI_4 = 0.7853982f;
inline constexpr float PI_8 = 0.3926991f;
inline constexpr float PI_16 = 0.19634955f;
inline constexpr float THREE_PI_2 = 4.712389f;
inline constexpr float E = 2.7182817f;
inline constexpr float GOLDEN_RATIO = 1.618034f;
inline constexpr float SQRT2 = 1.4142135f;
inline constexpr float RSQRT2 = 0.70710677f;
inline constexpr float DEG_TO_RAD = 0.017453292f;
inline constexpr float RAD_TO_DEG = 57.29578f;

inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -Infinity;

// A guard against dividing by a vanishing length; not the machine epsilon that <cfloat> calls DBL_EPSILON.
inline constexpr double DblEpsilon = 1e-10f;

// Below SINC_W the sinc functions use their series, with these coefficients of x^2 and x^4.
inline constexpr double SINC_W = 0.01;
inline constexpr double SINC_P_C2 = -1.0 / 6;
inline constexpr double SINC_P_C4 = 1.0 / 120;
inline constexpr double SINCRCP_P_C2 = 1.0 / 6;
inline constexpr double SINCRCP_P_C4 = 7.0 / 360;

// The smallest positive float that this processor tells from 0.
inline const float Epsilon = [] {
  const volatile float denormal = std::numeric_limits<float>::denorm_min();
  return denormal == 0 ? std::numeric_limits<float>::min() : denormal;
}();

}  // namespace Vandrel::M
