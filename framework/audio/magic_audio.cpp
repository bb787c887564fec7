#include "framework/audio/magic_audio.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/pool/magic_pool.h"
#include "platform/core/per_world.h"
#include "platform/scene/application.h"

using namespace platform;

namespace Vandrel::MagicAudio {
namespace {

struct State {
  std::vector<Ref<AudioHandle>> Handles;  // In order of first play.
  std::vector<Ref<Sound>> SoundAssets;
  Ref<SceneObject> template_;
  Vandrel::TimeMode timeMode = Vandrel::TimeMode::Normal;
};

State& TheState() { return PerWorld<State>(); }

const Sound* FindSound(std::string_view id) {
  for (const Sound* sound : TheState().SoundAssets) {
    if (sound && sound->ID() == id) return sound;
  }
  return nullptr;
}

// Over a copy: stopping a voice runs the pool's listeners, which may play.
template <class Act>
void ForEachVoice(Act act) {
  std::erase(TheState().Handles, nullptr);
  for (const Ref<AudioHandle>& voice : std::vector(TheState().Handles)) {
    if (voice) act(*voice);
  }
}

}  // namespace

Ref<AudioHandle> Play(std::string_view id, Action<AudioHandle&> onCompleted) {
  const Sound* sound = FindSound(id);
  if (!sound) return nullptr;
  State& state = TheState();
  AudioHandle& voice = *MagicPool::Spawn(state.template_, Vector3::Zero())->GetComponent<AudioHandle>();
  voice.onStart = voice.onPlay = voice.onPause = voice.onCompleted = nullptr;  // Its last user's.
  voice.Init(*sound, false);
  voice.Play(std::move(onCompleted));
  if (std::count(state.Handles.begin(), state.Handles.end(), &voice) == 0) state.Handles.push_back(voice);
  return voice;
}

void PauseAll() {
  ForEachVoice([](AudioHandle& voice) { voice.Pause(); });
}

void ResumeAll() {
  ForEachVoice([](AudioHandle& voice) { voice.Resume(); });
}

void StopAll() {
  ForEachVoice([](AudioHandle& voice) {
    if (voice.IsPlaying()) voice.Stop();
  });
}

void InstallSoundPreset(const SoundPreset* preset) {
  if (!preset || !Application::IsPlaying()) return;
  for (const Ref<Sound>& sound : preset->Sounds()) {
    if (!FindSound(sound->ID())) TheState().SoundAssets.push_back(sound);
  }
  TheState().template_ = preset->Template();
}

void ClearAsset() { TheState().SoundAssets.clear(); }
void ClearPool() { MagicPool::DestroyPool(MagicPool::GetPool(TheState().template_)); }

Vandrel::TimeMode TimeMode() { return TheState().timeMode; }
void ChangeTimeMode(Vandrel::TimeMode mode) { TheState().timeMode = mode; }

void Complete(AudioHandle& handle) { MagicPool::Despawn(handle); }

}  // namespace Vandrel::MagicAudio
