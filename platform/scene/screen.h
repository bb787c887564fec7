// The size of the picture, in pixels. Screen positions count from its bottom-left corner.
#pragma once

#include <algorithm>

#include "platform/core/per_world.h"
#include "platform/math/vector.h"

namespace platform::Screen {

struct State {
  int width = 540;
  int height = 960;
};

inline int Width() { return PerWorld<State>().width; }
inline int Height() { return PerWorld<State>().height; }
inline Vector2 Size() { return Vector2(Vector2Int(Width(), Height())); }
// For the host and for tests.
inline void SetSize(int width, int height) { PerWorld<State>() = {std::max(width, 1), std::max(height, 1)}; }

}  // namespace platform::Screen
