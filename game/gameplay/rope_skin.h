// Gives a rope and its pins the materials of their colour when the level template is loaded.
#pragma once

#include "game/gameplay/shop_config.h"
#include "platform/render/mesh_renderer.h"

namespace game {

class RopeSkin : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<RopeSkin>& type);

  RopeColor ropeColor = RopeColor::Red;

 protected:
  void OnEdited() override;

 private:
  platform::Ref<ShopConfig> _shopConfig;
  platform::Ref<platform::MeshRenderer> _meshRendererRope;
};

}  // namespace game
