/*
 * Draws one entry at random from a list and puts it on show, as a text, a texture, a shared
 * material or an active object. AnyOf makes the draw for all four components, and ShowOneOf builds
 * on it where the entries are scene objects. An empty list has no valid index, so callers rule it
 * out before they reach AnyOf.
 */
#include "game/tools/random_pickers.h"

#include "platform/core/registry.h"
#include "platform/math/random.h"

using namespace platform;

namespace Quenbrask::Tools {
namespace {

template <class T>
const T& AnyOf(const std::vector<T>& list) {
  return At(list, Random::Range(0, static_cast<int>(list.size())));
}

// All are switched off first, so an object that was left active cannot stay on show beside the
// chosen one.
void ShowOneOf(const std::vector<Ref<SceneObject>>& objects) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(false);
  if (!objects.empty()) AnyOf(objects)->SetActive(true);
}

}  // namespace

void RandomGreetingMsg::Describe(TypeBuilder<RandomGreetingMsg>& type) {
  type.Field("txtMsg", &RandomGreetingMsg::txtMsg).Field("greetingMsg", &RandomGreetingMsg::greetingMsg);
}

void RandomGreetingMsg::OnEnable() {
  if (!greetingMsg.empty()) txtMsg->SetText(AnyOf(greetingMsg));
}

void RandomMatColor::Describe(TypeBuilder<RandomMatColor>& type) {
  type.Field("bodyColors", &RandomMatColor::bodyColors);
}

void RandomMatColor::OnStart() {
  if (bodyColors.empty()) return;
  Sprite& picture = *AnyOf(bodyColors);
  // The texture goes into this renderer's own material, so others that share the original keep
  // theirs.
  Material& material = GetComponent<Renderer>()->OwnMaterial();
  material.SetTexture(Material::MainTextureId(), picture.TextureFor(picture.NativeSize()));
}

void RandomNpc::Describe(TypeBuilder<RandomNpc>& type) {
  type.Field("skinType", &RandomNpc::skinType)
      .Field("npcSkin", &RandomNpc::npcSkin)
      .Field("npcSkinsMat", &RandomNpc::npcSkinsMat)
      .Field("rend", &RandomNpc::rend);
}

void RandomNpc::OnStart() {
  if (skinType == SkinType::Mesh) ShowOneOf(npcSkin);
  if (skinType == SkinType::Mat && !npcSkinsMat.empty()) rend->SetSharedMaterial(AnyOf(npcSkinsMat));
}

void RandomObj::Describe(TypeBuilder<RandomObj>& type) { type.Field("objs", &RandomObj::objs); }

void RandomObj::OnStart() { ShowOneOf(objs); }

}  // namespace Quenbrask::Tools
