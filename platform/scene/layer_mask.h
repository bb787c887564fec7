// A set of the 32 layers that scene objects lie on.
#pragma once

namespace platform {

struct LayerMask {
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1) != 0; }
  constexpr bool operator==(const LayerMask&) const = default;

  int value = 0;  // Bit i stands for layer i.
};

}  // namespace platform
