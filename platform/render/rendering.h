// The frame's draw phase: cameras, renderers and the overlay become one Frame, which goes to the host.
#pragma once

#include <span>

#include "platform/core/delegate.h"
#include "platform/core/object.h"
#include "platform/render/frame.h"

namespace platform {

class Material;

// Registers this folder's types and puts its step into the frame loop of every world.
void RegisterRender();

namespace Rendering {

// Raised for each frame that is built: add what is to be drawn over the scene.
Event<DrawList&>& OnDrawOverlay();

// Frames are built only while someone takes them, so a world without a window pays nothing for drawing.
void SetTarget(Action<const Frame&> target);

// Has the device draw each pass of these materials, and of the unlit one, once out of sight, a pass of a
// shader and state that it has not drawn yet in each frame that is built. Drivers compile a shader when it
// is first drawn, in each state, and that can take longer than many frames; this moves the wait to a time
// of one's choosing, such as a loading screen.
void Prepare(std::span<const Ref<Material>> materials);

// The world as it is now. Valid until the next one is built, or the frame ends.
const Frame& BuildFrame();

}  // namespace Rendering
}  // namespace platform
