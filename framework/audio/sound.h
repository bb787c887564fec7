// The settings assets of the sound player, and the component that installs them.
#pragma once

#include <string>
#include <vector>

#include "framework/runtime/base_mono.h"
#include "platform/audio/sound_emitter.h"

namespace Vandrel {

enum class SoundLoop { None, Loop, Number };

// For callers to decide by; the player itself always plays over what is sounding.
enum class AudioInterruptMode { StopIfPlaying, DoNotPlayIfPlaying, PlayOverExisting };

class Sound : public platform::Asset {
 public:
  static void Describe(platform::TypeBuilder<Sound>& type);

  const std::string& ID() const { return id; }

  std::string developerDescription;
  std::string id;
  std::string soundName;
  platform::Ref<platform::AudioClip> clip;
  platform::Ref<platform::MixerGroup> output;
  SoundLoop loop = SoundLoop::None;
  int loopCount = 1;  // Plays in all, for SoundLoop::Number. -1 is for ever.
  bool playOnAwake = false;
  float fadeVolume = 0.5f;     // Multiplies the volume until the first fade.
  float fadeDuration = 0.25f;  // Seconds, at start, pause and stop. 0 for no fades.
  float volume = 1;
  float pitch = 1;
  float pitchMin = 0;
  float pitchMax = 0;
  float spatialBlend = 1;
  platform::RolloffMode audioMode = platform::RolloffMode::Logarithmic;
  float maxRange = 3000;
};

class SoundPreset : public platform::Asset {
 public:
  static void Describe(platform::TypeBuilder<SoundPreset>& type);

  platform::Ref<platform::SceneObject> Template() const { return template_; }
  const std::vector<platform::Ref<Sound>>& Sounds() const { return sounds; }

  std::string developerDescription;
  platform::Ref<platform::SceneObject> template_;  // A voice: a SoundEmitter and an AudioHandle on its root.
  std::vector<platform::Ref<Sound>> sounds;
};

// Installs a preset when it is created, and clears the player at its end.
class SoundEntry : public BaseMono {
 public:
  static void Describe(platform::TypeBuilder<SoundEntry>& type);

  platform::Ref<SoundPreset> soundPreset;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

void RegisterSoundPlayer();

}  // namespace Vandrel
