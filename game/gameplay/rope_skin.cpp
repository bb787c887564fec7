/*
 * Loads the shop configuration and assigns the materials of one colour to the rope's renderer and
 * to a renderer under each of its pins.
 */
#include "game/gameplay/rope_skin.h"

#include "game/gameplay/rope_pin.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace game {

void RopeSkin::Describe(TypeBuilder<RopeSkin>& type) {
  type.Field("ropeColor", &RopeSkin::ropeColor)
      .Field("_shopConfig", &RopeSkin::_shopConfig)
      .Field("_meshRendererRope", &RopeSkin::_meshRendererRope);
}

void RopeSkin::OnEdited() {
  const int color = static_cast<int>(ropeColor);
  _shopConfig = Resources::Load<ShopConfig>("Configs/ShopConfig");
  _meshRendererRope = GetComponent<MeshRenderer>();
  // Takes the first look in the list, whatever is unlocked. The colour's enum value is the index,
  // so Blue reads entry 2 of matRopes, and of matPins below.
  _meshRendererRope->SetSharedMaterial(At(At(_shopConfig->ropeData.ropesList, 0).matRopes, color));
  for (const Ref<RopePin>& pin : GetComponentsInChildren<RopePin>()) {
    pin->GetComponentInChildren<MeshRenderer>(true)->SetSharedMaterial(
        At(At(_shopConfig->pinData.pinsList, 0).matPins, color));
  }
}

}  // namespace game
