// Spawns particle effects by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/gameplay/singleton.h"
#include "platform/scene/transform.h"

namespace game {

struct VisualEffectData {
  static void Describe(platform::TypeBuilder<VisualEffectData>& type);

  // The index error when there is none.
  platform::Ref<platform::SceneObject> GetRandomEffect() const;

  std::string name;
  std::vector<platform::Ref<platform::SceneObject>> effects;
};

class VisualEffectsController : public SingletonDontDestroy<VisualEffectsController> {
 public:
  static void Describe(platform::TypeBuilder<VisualEffectsController>& type);

  const VisualEffectData* GetVisualEffectDataByType(std::string_view name) const;
  // `position` is in the world. An unknown name spawns nothing.
  void SpawnEffect(std::string_view name, platform::Vector3 position, platform::Transform* parent,
                   std::optional<platform::Vector3> localScale = {}, bool isDestroyedOnEnd = true,
                   float timeDestroy = 3) const;

  std::vector<VisualEffectData> visualEffectDatas;
};

}  // namespace game
