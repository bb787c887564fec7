/*
 * Keeps enabled renderers on a common list and gives derived classes shared ways to choose a
 * material, hand geometry to a frame and compute world bounds. A renderer's own material, once
 * made, hides the shared one until SetSharedMaterial drops it.
 */
#include "platform/render/renderer.h"

#include "platform/core/registry.h"
#include "platform/scene/enabled_list.h"
#include "platform/scene/transform.h"

namespace platform {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Field("material", &Renderer::shared_).Field("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
  // Setting the renderer's own copy again must change nothing: going on would destroy the very
  // material that was passed in.
  if (own_ && material.Get() == own_.get()) return;
  shared_ = material;
  own_.reset();
}

Material& Renderer::OwnMaterial() {
  if (!own_) {
    own_ = std::make_unique<Material>();
    // The copy is made once, so later edits to the shared material do not reach it.
    if (shared_) own_->CopyFrom(*shared_);
  }
  return *own_;
}

void Renderer::OnEnable() { EnabledList<Renderer>::Add(this); }

void Renderer::OnDisable() { EnabledList<Renderer>::Remove(this); }

const Material& Renderer::MaterialOrUnlit() const {
  const Material* material = SharedMaterial();
  return material ? *material : PerWorld<Material>();
}

void Renderer::DrawInWorld(Frame& frame, Geometry geometry, const Material& material) const {
  frame.Draw(geometry, material, {{}, GetTransform().Position(), sortingOrder});
}

void Renderer::DrawLocal(Frame& frame, Geometry geometry, const TexturePtr& texture) const {
  const Matrix4x4 model = GetTransform().LocalToWorld();
  frame.Draw(geometry, MaterialOrUnlit(), {model, model.Position(), sortingOrder}, texture);
}

Bounds Renderer::ToWorld(const Bounds& local) const {
  const Matrix4x4 model = GetTransform().LocalToWorld();
  Bounds world(model.MultiplyPoint3x4(local.center), {});
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 reach = Vector3(model.columns[axis]) * local.extents[axis];
    // Adds up how far each local axis reaches, whatever its sign. Extents (1, 2, 0) turned 90
    // degrees about z become (2, 1, 0).
    world.extents += Max(reach, -reach);
  }
  return world;
}

}  // namespace platform
