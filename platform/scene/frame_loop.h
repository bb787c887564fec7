// The order of a frame, and the start-up hooks that run before the first.
#pragma once

#include <string>
#include <vector>

#include "platform/core/delegate.h"

namespace platform {

// In the order they run. An inserted step follows the engine's own work of its phase.
enum class Phase {
  TimeUpdate,
  Input,  // Then pending scene loads and start hooks.
  // These four repeat for every fixed step that is due.
  FixedStep,     // The components' fixed hooks.
  Physics,       // Simulation and contact hooks.
  AfterPhysics,  // Routines that wait for it.
  FixedStepEnd,
  BeforeStep,  // Every component that is about to be stepped has been started.
  Step,        // The components' per-frame hooks.
  Routines,
  Tweens,
  LateStep,  // The components' late hooks.
  Draw,
  EndOfFrame,  // Routines that wait for it. Deferred destruction follows.
};

namespace FrameLoop {

// Appends a step to a phase, for the life of the world. An exception that leaves it is logged.
void AddStep(Phase phase, std::string name, Action<> step);

void RunFrame(double realSeconds);

}  // namespace FrameLoop

enum class Startup {
  Engine,  // In every world, also a bare one: where the platform's systems add their steps.
  BeforeFirstScene,
  AfterFirstScene,  // After its creation hooks, before its start hooks.
};

// For every world of this process. Call it when registering.
void AddStartupHook(Startup moment, Action<> hook);
void RunStartupHooks(Startup moment);

}  // namespace platform
