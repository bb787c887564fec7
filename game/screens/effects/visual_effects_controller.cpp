/*
 * Spawns a random effect from the named entry and places it in the scene. SpawnEffect finds the
 * entry, copies one of its objects under the parent, and then sets position, scale and lifetime.
 */
#include "game/screens/effects/visual_effects_controller.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/math/random.h"

namespace game {

using namespace platform;

void VisualEffectData::Describe(TypeBuilder<VisualEffectData>& type) {
  type.Field("name", &VisualEffectData::name).Field("effects", &VisualEffectData::effects);
}

Ref<SceneObject> VisualEffectData::GetRandomEffect() const {
  // An entry needs at least one effect: an empty list is an error here, while an unknown name is
  // passed over quietly.
  return At(effects, Random::Range(0, static_cast<int>(effects.size())));
}

void VisualEffectsController::Describe(TypeBuilder<VisualEffectsController>& type) {
  type.Base<SingletonDontDestroy<VisualEffectsController>>().Field(
      "visualEffectDatas", &VisualEffectsController::visualEffectDatas);
}

const VisualEffectData* VisualEffectsController::GetVisualEffectDataByType(std::string_view name) const {
  // The first entry wins when a name occurs twice.
  const auto found = std::ranges::find(visualEffectDatas, name, &VisualEffectData::name);
  return found == visualEffectDatas.end() ? nullptr : &*found;
}

void VisualEffectsController::SpawnEffect(std::string_view name, Vector3 position, Transform* parent,
                                          std::optional<Vector3> localScale, bool isDestroyedOnEnd,
                                          float timeDestroy) const {
  const VisualEffectData* data = GetVisualEffectDataByType(name);
  if (!data) return;
  SceneObject& effect = Instantiate(*data->GetRandomEffect(), parent);
  // Set in world space after parenting, so the parent's own place does not shift the effect.
  effect.GetTransform().SetPosition(position);
  // This scale is relative to the parent. When none is given, no scale is set here.
  if (localScale) effect.GetTransform().SetLocalScale(*localScale);
  // The delay is fixed, 3 unless given, and does not depend on whether the effect has finished.
  // With the flag off, the copy is left in the scene.
  if (isDestroyedOnEnd) Destroy(&effect, timeDestroy);
}

}  // namespace game
