/*
 * Tests a layer mask by layer number or by an object's own layer, answering false for numbers
 * outside 0..31 before asking the mask.
 */
#include "framework/util/bits.h"

#include "platform/scene/scene_object.h"

namespace Vandrel::C {

bool Contains(platform::LayerMask mask, int layer) {
  return layer >= 0 && layer < 32 && mask.Contains(layer);
}

bool Contains(platform::LayerMask mask, const platform::SceneObject& gameobject) {
  return Contains(mask, gameobject.layer);
}

}  // namespace Vandrel::C
