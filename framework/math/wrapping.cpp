#include "framework/math/wrapping.h"

#include "framework/math/clamping.h"

namespace Vandrel::M {
namespace {

// Whole steps from the first position, running up to `last` and back. With one position there is no period.
float Bounce(float steps, float last) { return last == 0 ? 0 : std::trunc(PingPong(steps, last)); }

float Difference(int a, int b) { return static_cast<float>(std::int64_t{a} - b); }

}  // namespace

int WrapIndex(WrapMode mode, int value, int max) {
  switch (mode) {
    case WrapMode::PingPong:
      return platform::SaturatingCast(Bounce(static_cast<float>(value), Difference(max, 1)));
    case WrapMode::Loop: return Wrap(value, max);
    case WrapMode::Clamp: return Clamp(value, 0, platform::SaturatingAdd(max, -1));
    default: return value;
  }
}

float Wrap(WrapMode mode, int value, int max, int min) {
  switch (mode) {
    case WrapMode::PingPong:
      return static_cast<float>(min) + Bounce(Difference(value, min), Difference(max, min));
    case WrapMode::Loop: return static_cast<float>(Wrap(value, max, min));
    case WrapMode::Clamp: return static_cast<float>(Clamp(value, min, max));
    default: return static_cast<float>(value);
  }
}

float Wrap(WrapMode mode, float value, float max, float min) {
  switch (mode) {
    case WrapMode::PingPong: return Bounce(value - min, (max - min) - 1) + min;
    case WrapMode::Loop: return Wrap(value, max, min);
    case WrapMode::Clamp: return value < min ? min : Min(value, max - 1);
    default: return value;
  }
}

}  // namespace Vandrel::M
