// Comparing and printing the engine's value types: EXPECT_THAT(position, test::Near(Vector3(1, 2, 3))).
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"

namespace platform {

// GoogleTest finds these overloads through the argument's namespace, so they must stay in platform
// for failed expectations to show components.
inline void PrintTo(Vector2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(Vector3 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
inline void PrintTo(Vector4 v, std::ostream* out) {
  *out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}
inline void PrintTo(Quaternion q, std::ostream* out) { PrintTo(Vector4(q.x, q.y, q.z, q.w), out); }
inline void PrintTo(Color c, std::ostream* out) { PrintTo(Vector4(c), out); }
inline void PrintTo(Rect r, std::ostream* out) { PrintTo(Vector4(r.x, r.y, r.width, r.height), out); }

}  // namespace platform

namespace test {

// Near measures every comparison through this overload set. An overload for another platform type
// must stand above the matcher, because argument lookup there searches platform and not test.
inline float Gap(float a, float b) { return std::abs(a - b); }
inline float Gap(platform::Vector2 a, platform::Vector2 b) { return Distance(a, b); }
inline float Gap(platform::Vector3 a, platform::Vector3 b) { return Distance(a, b); }
inline float Gap(platform::Vector4 a, platform::Vector4 b) { return Distance(a, b); }
inline float Gap(platform::Color a, platform::Color b) {
  return Distance(platform::Vector4(a), platform::Vector4(b));
}
// As rotations: q and -q have no gap.
inline float Gap(platform::Quaternion a, platform::Quaternion b) {
  const platform::Vector4 first(a.x, a.y, a.z, a.w);
  const platform::Vector4 second(b.x, b.y, b.z, b.w);
  // The smaller distance wins: (0, 0, 0, 1) and (0, 0, 0, -1) are 2 apart directly, but 0 once the
  // second is negated.
  return std::min(Distance(first, second), Distance(first, -second));
}

// The tolerance is inclusive. With the description left empty, gMock builds the failure text from
// the matcher's name and its parameters.
MATCHER_P2(Near, expected, tolerance, "") { return Gap(arg, expected) <= tolerance; }

// Overloads the matcher by argument count and supplies the default tolerance: Near(1.0f) accepts
// 1.00005f but not 1.001f.
template <class T>
auto Near(T expected) {
  return Near(expected, 1e-4f);
}

}  // namespace test
