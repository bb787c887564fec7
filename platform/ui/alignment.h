// Where content sits in a box that is larger than it.
#pragma once

namespace platform {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The share of the spare room that lies to the left of the content, and above it.
constexpr float ShareLeft(Alignment alignment) { return static_cast<int>(alignment) % 3 * 0.5f; }
constexpr float ShareAbove(Alignment alignment) { return static_cast<int>(alignment) / 3 * 0.5f; }

}  // namespace platform
