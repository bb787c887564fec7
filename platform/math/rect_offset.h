// The borders of a rectangle, in pixels.
#pragma once

namespace platform {

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace platform
