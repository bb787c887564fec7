/*
 * Registers the math types and enums with the platform in one call. Enums go through RegisterEnum,
 * one at a time, while the classes and structs share a single Register.
 */
#include "framework/math/register.h"

#include "framework/math/discrete_float.h"
#include "framework/math/line_renderer_smooth.h"
#include "framework/math/quaternion_extensions.h"
#include "framework/math/ranges.h"
#include "framework/math/wrapping.h"
#include "platform/core/registry.h"

namespace Vandrel {

void RegisterMath() {
  platform::Register<FloatRange, IntRange, INumeric, DiscreteFloat, LineRendererSmooth>();
  platform::RegisterEnum<M::WrapMode>();
  platform::RegisterEnum<Axis>();
  platform::RegisterEnum<RotationSpace>();
}

}  // namespace Vandrel
