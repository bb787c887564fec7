/*
 * Gives a frame the direction, colour and shadow values to light with, and stays on the list of
 * enabled lights between OnEnable and OnDisable.
 */
#include "platform/render/light.h"

#include "platform/core/registry.h"
#include "platform/scene/enabled_list.h"
#include "platform/scene/transform.h"

namespace platform {

void Light::Describe(TypeBuilder<Light>& type) {
  type.Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("shadowColor", &Light::shadowColor)
      .Field("shadowStrength", &Light::shadowStrength);
}

Lighting Light::GetLighting() const {
  // Forward is the way the light travels, so its negation points back toward the source.
  return {-GetTransform().Forward(), color * intensity, shadowColor, Clamp01(shadowStrength)};
}

void Light::OnEnable() { EnabledList<Light>::Add(this); }

void Light::OnDisable() { EnabledList<Light>::Remove(this); }

}  // namespace platform
