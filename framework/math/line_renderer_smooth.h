// The settings for smoothing a line into Bezier segments. It only carries them: it has no hooks.
#pragma once

#include <vector>

#include "framework/math/bezier_curve.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/component.h"

namespace Vandrel {

class LineRendererSmooth : public platform::Component {
 public:
  using BezierCurve = Vandrel::BezierCurve;

  static void Describe(platform::TypeBuilder<LineRendererSmooth>& type);

  platform::Ref<platform::LineRenderer> line;
  // The line's points as first captured.
  std::vector<platform::Vector3> initState = {platform::Vector3::Zero()};
  float smoothLength = 0;
  int smoothSections = 1;
};

}  // namespace Vandrel
