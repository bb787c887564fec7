/*
 * Looks up sounds by name in the sound config and plays them on two emitters, one for music and
 * one for effects. Both play functions go through PickClip, which reports a missing sound, so a
 * wrong name leaves a warning and silence. The saved switches act only on the mute flags: they are
 * applied at start and again whenever the observer announces a change.
 */
#include "game/screens/sound_controller.h"

#include "game/gameplay/config_controller.h"
#include "game/gameplay/data.h"
#include "game/gameplay/observer.h"
#include "game/gameplay/sound_config.h"
#include "platform/audio/sound_emitter.h"
#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/scene/application.h"

namespace game {

using namespace platform;

namespace {

// If clip is set, data is set too, because the clip is drawn from it; callers therefore test only
// the clip.
struct Pick {
  const SoundData* data = nullptr;
  Ref<AudioClip> clip;
};

// Warns when it finds no clip.
Pick PickClip(const std::string& soundName) {
  const SoundData* data = SoundController::GetSoundConfig()->GetSoundDataByType(soundName);
  const Ref<AudioClip> clip = data ? data->GetRandomAudioClip() : nullptr;
  // For a sound named "win", the text is "Missing win" when the config has no entry and "Missing
  // win clip" when the entry yields no clip.
  if (!clip) Log::Warning("<color=Red>Missing " + soundName + (data ? " clip" : "") + "</color>");
  return {data, clip};
}

}  // namespace

void SoundController::Describe(TypeBuilder<SoundController>& type) {
  type.Base<SingletonDontDestroy>()
      .Field("backgroundAudio", &SoundController::backgroundAudio)
      .Field("fxAudio", &SoundController::fxAudio)
      .Method("PlayFX", &SoundController::PlayFX)
      .Method("PlayBackground", &SoundController::PlayBackground)
      .Method("Setup", &SoundController::Setup)
      .Method("TestBackground", &SoundController::TestBackground)
      .Method("TestFX", &SoundController::TestFX);
}

Ref<SoundConfig> SoundController::GetSoundConfig() { return ConfigController::Sound; }

void SoundController::OnStart() {
  // Applies the saved switches once by hand, since the events report only later changes.
  Setup();
  Observer::MusicChanged += {this, &SoundController::OnMusicChanged};
  Observer::SoundChanged += {this, &SoundController::OnSoundChanged};
}

void SoundController::Setup() {
  OnMusicChanged();
  OnSoundChanged();
}

// The switch is true for audible, hence the negation. Muting leaves the clip assigned, so
// PlayBackground still counts the music as taken.
void SoundController::OnMusicChanged() { backgroundAudio->mute = !Data::BgSoundState(); }

void SoundController::OnSoundChanged() { fxAudio->mute = !Data::FxSoundState(); }

void SoundController::PlayFX(const std::string& soundName) {
  const auto [data, clip] = PickClip(soundName);
  if (!clip) return;
  // Set before the shot, because pitch belongs to the emitter while volume is passed with each
  // shot.
  fxAudio->pitch = data->GetRandomPitch();
  fxAudio->PlayOneShot(clip, data->volume);
}

void SoundController::PlayBackground(const std::string& soundName) {
  const Ref<AudioClip> clip = PickClip(soundName).clip;
  // The lookup comes first, so a bad name is reported even when music is already assigned.
  if (!clip || backgroundAudio->clip) return;
  backgroundAudio->clip = clip;
  backgroundAudio->Play();
}

void SoundController::TestBackground() {
  if (Application::IsPlaying()) PlayFX("background");
}

void SoundController::TestFX() {
  if (Application::IsPlaying()) PlayFX("success");
}

}  // namespace game
