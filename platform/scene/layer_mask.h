#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/object.h"

namespace platform {

// One bit for each of the 32 layers.
struct LayerMask {
  static void Describe(TypeBuilder<LayerMask>& type);
  static constexpr LayerMask All() { return {-1}; }
  // The layer of that name in assets/project.json, or -1.
  static int NameToLayer(std::string_view name);

  bool Contains(int layer) const { return (static_cast<std::uint32_t>(value) >> (layer & 31) & 1) != 0; }
  bool operator==(const LayerMask&) const = default;

  int value = 0;
};

}  // namespace platform
