// The frame's draw phase: cameras, renderers and the overlay become one Frame, which goes to the host.
#pragma once

#include "platform/core/delegate.h"
#include "platform/render/frame.h"

namespace platform {

// Registers this folder's types and puts its step into the frame loop of every world.
void RegisterRender();

namespace Rendering {

// Raised for each frame that is built: add what is to be drawn over the scene.
Event<DrawList&>& OnDrawOverlay();

// Frames are built only while someone takes them, so a world without a window pays nothing for drawing.
void SetTarget(Action<const Frame&> target);

// The world as it is now. Valid until the next one is built, or the frame ends.
const Frame& BuildFrame();

}  // namespace Rendering
}  // namespace platform
