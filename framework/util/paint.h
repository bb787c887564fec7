// A small palette of translucent colours for tools and debug drawing.
#pragma once

#include "platform/math/color.h"

namespace Vandrel::Paint {

inline constexpr platform::Color Green{0.31f, 0.98f, 0.48f, 0.66f};
inline constexpr platform::Color Orange{1, 0.72f, 0.42f, 0.66f};
inline constexpr platform::Color Blue{0, 1, 0.97f, 0.27f};
inline constexpr platform::Color Purple{0.74f, 0.58f, 0.98f, 0.39f};
inline constexpr platform::Color Red{1, 0.16f, 0.16f, 0.66f};
inline constexpr platform::Color Pink{1, 0.47f, 0.78f, 0.66f};

}  // namespace Vandrel::Paint
