// Plays the game's named sounds, and mutes music and effects as the saved switches say.
#pragma once

#include <string>

#include "game/gameplay/singleton.h"

namespace platform {
class AudioClip;
class SoundEmitter;
}  // namespace platform

namespace game {

class SoundConfig;

class SoundController : public SingletonDontDestroy<SoundController> {
 public:
  static void Describe(platform::TypeBuilder<SoundController>& type);

  static platform::Ref<SoundConfig> GetSoundConfig();

  // All effects share one emitter, so the pitch drawn for this one also bends those still sounding.
  void PlayFX(const std::string& soundName);
  // Does nothing once the music emitter has a clip.
  void PlayBackground(const std::string& soundName);

  void Setup();
  void OnMusicChanged();
  void OnSoundChanged();

  void TestBackground();
  void TestFX();

  platform::Ref<platform::SoundEmitter> backgroundAudio;
  platform::Ref<platform::SoundEmitter> fxAudio;

 protected:
  void OnStart() override;
};

}  // namespace game
