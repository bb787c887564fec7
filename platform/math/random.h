// Random numbers for play, not for secrets. A seed gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

namespace platform {

// SplitMix64. Only exactly rounded arithmetic is applied to it: the standard library's distributions
// and trigonometry differ between machines.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}
  static RandomGenerator FromEntropy();

  void Seed(std::uint64_t seed) { state_ = seed; }

  std::uint64_t NextBits();
  double NextDouble();                // 0 up to but not including 1
  float Value();                      // 0..1, both ends included
  float Range(float min, float max);  // both ends included, in either order
  // `min` included and `max` left out, in either order; `min` when they are equal.
  int Range(int min, int max);
  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();
  Quaternion Rotation();  // uniform over all orientations

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  std::uint64_t state_;
};

// The engine's own generator, for the main thread. It starts from entropy until it is seeded.
namespace Random {

RandomGenerator& Generator();

inline void Seed(std::uint64_t seed) { Generator().Seed(seed); }
inline float Value() { return Generator().Value(); }
inline float Range(float min, float max) { return Generator().Range(min, max); }
inline int Range(int min, int max) { return Generator().Range(min, max); }
inline Vector2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
inline Vector3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
inline Vector3 OnUnitSphere() { return Generator().OnUnitSphere(); }
inline Quaternion Rotation() { return Generator().Rotation(); }

}  // namespace Random
}  // namespace platform
