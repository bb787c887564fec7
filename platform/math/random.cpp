/*
 * Derives its random values from one 64-bit state that each raw draw advances, so the number and
 * order of calls decide what follows a given seed. Points are drawn in a cube and rejected until
 * one falls in the ball; directions and rotations are such points scaled to length 1. The shared
 * generator is created on first use.
 */
#include "platform/math/random.h"

#include <algorithm>
#include <random>

namespace platform {
namespace {

// Points nearer the centre than this are too coarse to be scaled out to a direction.
constexpr float kMinSquareForDirection = 1e-4f;

template <class Vector, int kAxes>
Vector InsideUnitBall(RandomGenerator& random, float minSquare = 0) {
  // Rejection keeps the points evenly spread but takes a varying number of draws.
  for (;;) {
    Vector point;
    for (int axis = 0; axis < kAxes; ++axis) point[axis] = random.Range(-1.0f, 1.0f);
    const float square = point.SqrMagnitude();
    if (square >= minSquare && square <= 1) return point;
  }
}

}  // namespace

RandomGenerator RandomGenerator::FromEntropy() {
  std::random_device device;
  return RandomGenerator(std::uint64_t{device()} << 32 | device());
}

std::uint64_t RandomGenerator::NextBits() {
  // The step is odd, so the state takes all 2^64 values before it repeats. Shifts bind tighter
  // than ^ in the lines below.
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

// The 53 bits kept fit a double exactly; the largest result is 1 - 2^-53.
double RandomGenerator::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

// 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
float RandomGenerator::Value() { return static_cast<float>(NextBits() >> 40) / 0xFFFFFF; }

float RandomGenerator::Range(float min, float max) {
  // In double the span cannot overflow. Rounding to float may pass an end, hence the clamp.
  const auto value = static_cast<float>(min + (double{max} - min) * Value());
  return Clamp(value, std::min(min, max), std::max(min, max));
}

int RandomGenerator::Range(int min, int max) {
  // This avoids a remainder by zero and uses up no draw.
  if (min == max) return min;
  // The span has at most 32 bits and the draw 64, so the remainder's bias is below 2^-32.
  const std::int64_t span = std::int64_t{max} - min;
  const auto offset = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(span)));
  // Range(5, 2) has a span of -3 and offsets 0 to 2, giving 5, 4 or 3.
  return static_cast<int>(span > 0 ? min + offset : min - offset);
}

Vector2 RandomGenerator::InsideUnitCircle() { return InsideUnitBall<Vector2, 2>(*this); }
Vector3 RandomGenerator::InsideUnitSphere() { return InsideUnitBall<Vector3, 3>(*this); }

Vector3 RandomGenerator::OnUnitSphere() {
  return InsideUnitBall<Vector3, 3>(*this, kMinSquareForDirection).Normalized();
}

Quaternion RandomGenerator::Rotation() {
  const Vector4 unit = InsideUnitBall<Vector4, 4>(*this, kMinSquareForDirection).Normalized();
  return {unit.x, unit.y, unit.z, unit.w};
}

RandomGenerator& Random::Generator() {
  static RandomGenerator generator = RandomGenerator::FromEntropy();
  return generator;
}

}  // namespace platform
