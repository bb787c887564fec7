/*
 * Describes the smoothing settings to the platform's type registry, pairing each field name with
 * its member. A field added later needs its own entry.
 */
#include "framework/math/line_renderer_smooth.h"

#include "platform/core/registry.h"

namespace Vandrel {

void LineRendererSmooth::Describe(platform::TypeBuilder<LineRendererSmooth>& type) {
  type.Field("line", &LineRendererSmooth::line)
      .Field("initState", &LineRendererSmooth::initState)
      .Field("smoothLength", &LineRendererSmooth::smoothLength)
      .Field("smoothSections", &LineRendererSmooth::smoothSections);
}

}  // namespace Vandrel
