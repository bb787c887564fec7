/*
 * Collects the voices of all registered emitters once a frame and passes them to the output, if
 * one is open. RegisterAudio makes the types and the .ogg loader known and adds the frame step and
 * the pause handler when the engine starts. Emitters, voices and output are kept per world.
 */
#include "platform/audio/mixer.h"

#include <optional>

#include "platform/audio/sound_emitter.h"
#include "platform/core/per_world.h"
#include "platform/scene/application.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

struct State {
  // Not owned: an emitter has to be taken out with Remove before it is destroyed, or MixFrame
  // would call through a dangling pointer.
  std::vector<SoundEmitter*> emitters;
  std::vector<Voice> voices;  // Kept from frame to frame for its capacity.
  std::optional<AudioOutput> output;
};

void MixFrame() {
  State& state = PerWorld<State>();
  state.voices.clear();
  for (SoundEmitter* emitter : state.emitters) emitter->Mix(Time::UnscaledDelta(), state.voices);
  if (state.output) state.output->Follow(state.voices);
}

void FollowPause(bool paused) {
  if (auto& output = PerWorld<State>().output) output->SetSuspended(paused);
}

}  // namespace

// emplace destroys an earlier output before it builds the new one, so two never exist side by side
// in a world.
AudioOutput& Mixer::Open(AudioOutput::Kind kind) { return PerWorld<State>().output.emplace(kind); }
void Mixer::Add(SoundEmitter& emitter) { PerWorld<State>().emitters.push_back(&emitter); }
void Mixer::Remove(SoundEmitter& emitter) { std::erase(PerWorld<State>().emitters, &emitter); }

void RegisterAudio() {
  RegisterEnum<RolloffMode>();
  Register<AudioClip, MixerGroup, SoundEmitter>();
  Resources::AddLoader(TypeOf<AudioClip>(), {".ogg"}, [](const std::string&, std::string bytes) {
    return std::make_unique<AudioClip>(std::move(bytes));
  });
  AddStartupHook(Startup::Engine, [] {
    // Before drawing, so that a sound does not wait for the picture.
    FrameLoop::AddStep(Phase::LateStep, "Audio", &MixFrame);
    Application::PauseChanged() += &FollowPause;
  });
}

}  // namespace platform
