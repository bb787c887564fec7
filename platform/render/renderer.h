// The base of the components that cameras draw.
#pragma once

#include <iterator>
#include <memory>

#include "platform/math/bounds.h"
#include "platform/render/frame.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace platform {

class Renderer : public Component {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  // The material in use, which others may be using too. Null when it draws with the plain unlit one.
  Material* SharedMaterial() const { return own_ ? own_.get() : shared_.Get(); }
  void SetSharedMaterial(Ref<Material> material);
  // A copy of its own, made on first use, so that a change shows on this renderer alone.
  Material& OwnMaterial();

  // In world space. An empty box at the object's position when there is nothing to draw.
  virtual Bounds GetBounds() const = 0;
  // Adds what it shows to the frame's current view.
  virtual void Draw(Frame& frame) = 0;

  int sortingOrder = 0;  // Added to the order of its material's passes.

 protected:
  void OnEnable() override;
  void OnDisable() override;

  const Material& MaterialOrUnlit() const;
  // Draws geometry that is given in world space.
  void DrawInWorld(Frame& frame, Geometry geometry, const Material& material) const;
  // Draws geometry that is given in the object's space.
  void DrawLocal(Frame& frame, Geometry geometry, const TexturePtr& texture = nullptr) const;
  Bounds ToWorld(const Bounds& local) const;

 private:
  Ref<Material> shared_;
  std::unique_ptr<Material> own_;
};

// The box round `boxOf(item)` of all items; an empty one at `fallback` when there are none.
template <class List, class BoxOf>
Bounds BoundsOf(const List& items, Vector3 fallback, BoxOf boxOf) {
  if (std::empty(items)) return {fallback, {}};
  Bounds bounds = boxOf(*std::begin(items));
  for (const auto& item : items) bounds.Encapsulate(boxOf(item));
  return bounds;
}

}  // namespace platform
