// Routines that belong to no component and can be ended in bulk, by tag or by layer:
//
//   RoutineHandle fade = Scheduler::Run(Fade(), {.tag = "fades", .tiedTo = GetObject()});
//   fade.Stop();   or   Scheduler::KillTagged("fades");
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"

namespace platform::Scheduler {

// Any number; an object's GetHandle().Id() gives it a layer of its own.
using Layer = std::uint64_t;

struct Options {
  std::string tag;
  std::optional<Layer> layer;
  // The routine ends when this object is inactive or gone, and does not start when it is so already.
  std::optional<Ref<SceneObject>> tiedTo;
  float delay = 0;  // Seconds of game time before the first step.
};

// Without a delay the routine runs at once up to its first wait.
RoutineHandle Run(Task<> routine, const Options& options = {});

void KillTagged(std::string_view tag);
void KillLayer(Layer layer);

}  // namespace platform::Scheduler
