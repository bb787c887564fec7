// The base of the components that a canvas consults as it walks its tree.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

namespace platform {

struct Placement;

class CanvasElement : public Component {
 public:
  RectTransform& GetRectTransform() const { return RectTransformOf(*this); }

  // While it is enabled: changes how its scene object and everything beneath that is placed.
  virtual void Affect(Placement&) const {}
};

}  // namespace platform
