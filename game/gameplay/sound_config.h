// The sounds that the game plays by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/resources.h"

namespace game {

struct SoundData {
  static void Describe(platform::TypeBuilder<SoundData>& type);

  platform::Ref<platform::AudioClip> GetRandomAudioClip() const;
  float GetRandomPitch() const;

  std::string name;
  std::vector<platform::Ref<platform::AudioClip>> clips;
  // With the defaults, both ends of the pitch range are 1, so a sound's pitch does not vary until
  // the range is widened.
  float volume = 1;
  float pitchMin = 1;
  float pitchMax = 1;
};

class SoundConfig : public platform::Asset {
 public:
  static void Describe(platform::TypeBuilder<SoundConfig>& type);

  // Null for an unknown name. The pointer leads into soundData, so it must not be kept across a
  // change to that list.
  const SoundData* GetSoundDataByType(std::string_view soundName) const;

  std::vector<SoundData> soundData;
};

}  // namespace game
