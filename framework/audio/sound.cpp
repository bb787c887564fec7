#include "framework/audio/sound.h"

#include "framework/audio/magic_audio.h"

using namespace platform;

namespace Vandrel {

void Sound::Describe(TypeBuilder<Sound>& type) {
  type.Field("developerDescription", &Sound::developerDescription)
      .Field("id", &Sound::id)
      .Field("soundName", &Sound::soundName)
      .Field("clip", &Sound::clip)
      .Field("output", &Sound::output)
      .Field("loop", &Sound::loop)
      .Field("loopCount", &Sound::loopCount)
      .Field("playOnAwake", &Sound::playOnAwake)
      .Field("fadeVolume", &Sound::fadeVolume)
      .Field("fadeDuration", &Sound::fadeDuration)
      .Field("volume", &Sound::volume)
      .Field("pitch", &Sound::pitch)
      .Field("pitchMin", &Sound::pitchMin)
      .Field("pitchMax", &Sound::pitchMax)
      .Field("spatialBlend", &Sound::spatialBlend)
      .Field("audioMode", &Sound::audioMode)
      .Field("maxRange", &Sound::maxRange);
}

void SoundPreset::Describe(TypeBuilder<SoundPreset>& type) {
  type.Field("developerDescription", &SoundPreset::developerDescription)
      .Field("template", &SoundPreset::template_)
      .Field("sounds", &SoundPreset::sounds);
}

void SoundEntry::Describe(TypeBuilder<SoundEntry>& type) {
  type.Base<BaseMono>().Field("soundPreset", &SoundEntry::soundPreset);
}

void SoundEntry::OnCreate() { MagicAudio::InstallSoundPreset(soundPreset); }

void SoundEntry::OnDestroy() {
  MagicAudio::ClearAsset();
  MagicAudio::ClearPool();
}

void RegisterSoundPlayer() {
  RegisterEnum<AudioState>();
  RegisterEnum<SoundLoop>();
  RegisterEnum<AudioInterruptMode>();
  Register<Sound, SoundPreset, SoundEntry, AudioHandle>();
}

}  // namespace Vandrel
