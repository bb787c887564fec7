// Copies of templates that are put away and used again instead of being destroyed.
#pragma once

#include "platform/scene/scene_object.h"

namespace platform::pool {

// An active copy of `original`, last among the children of `parent`, with the original's local placement.
// Everything else about a reused copy is as it was left.
SceneObject& Spawn(const SceneObject& original, Transform* parent = nullptr);

// Switches a spawned object off, where it is, until it is spawned again. Any other object is destroyed.
void Return(SceneObject& object);

}  // namespace platform::pool
