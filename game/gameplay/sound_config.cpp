/*
 * Finds a sound by name and varies its playing with a random clip and pitch. A caller gets the
 * SoundData from the config first, then draws from it.
 */
#include "game/gameplay/sound_config.h"

#include <algorithm>

#include "platform/math/random.h"

using namespace platform;

namespace game {

void SoundData::Describe(TypeBuilder<SoundData>& type) {
  type.Field("name", &SoundData::name)
      .Field("clips", &SoundData::clips)
      .Field("volume", &SoundData::volume)
      .Field("pitchMin", &SoundData::pitchMin)
      .Field("pitchMax", &SoundData::pitchMax);
}

void SoundConfig::Describe(TypeBuilder<SoundConfig>& type) {
  type.Field("soundData", &SoundConfig::soundData);
}

Ref<AudioClip> SoundData::GetRandomAudioClip() const {
  // The empty check comes first because an empty list has no index to draw; it yields an empty
  // Ref.
  return clips.empty() ? Ref<AudioClip>() : clips[Random::Range(0, static_cast<int>(clips.size()))];
}

float SoundData::GetRandomPitch() const { return Random::Range(pitchMin, pitchMax); }

const SoundData* SoundConfig::GetSoundDataByType(std::string_view soundName) const {
  // Exact match in list order, so the first of two sounds with one name wins.
  const auto found = std::ranges::find(soundData, soundName, &SoundData::name);
  return found == soundData.end() ? nullptr : &*found;
}

}  // namespace game
