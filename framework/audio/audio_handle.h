// One voice of the sound player: its fades, pauses and repeats. It returns to its pool when it is done, and
// may then be playing someone else's sound. Any callback may pause, stop or replay the voice.
#pragma once

#include "framework/audio/sound.h"
#include "platform/scene/routine.h"

namespace Vandrel {

// AwaitPlaying lasts until the next frame; AwaitPause and AwaitStop as long as the fade-out.
enum class AudioState { Stop, Playing, Pause, AwaitPlaying, AwaitPause, AwaitStop };

class AudioHandle : public BaseMono {
 public:
  static void Describe(platform::TypeBuilder<AudioHandle>& type);

  void Init(const Sound& sound, bool randomPitch);
  // `onPlayCompleted` follows the last pass, and never a stop.
  void Play(platform::Action<AudioHandle&> onPlayCompleted = {});
  // These three fade. A voice that has not begun yet stays silent.
  void Pause();
  void Resume();
  void Stop(platform::Action<> action = {});
  void ForcePause();
  void ForceStop();

  AudioState CurrentState() const { return state_; }
  AudioState PreviousState() const { return stateBeforePause_; }
  bool IsPlaying() const { return state_ == AudioState::Playing || state_ == AudioState::AwaitPlaying; }
  bool IsPause() const { return state_ == AudioState::Pause || state_ == AudioState::AwaitPause; }
  float Length() const;  // The played fraction of the clip.

  float Volume() const { return _volume; }
  // Heard after ChangeVolume or a fade.
  void SetVolume(float volume) { _volume = platform::Clamp01(volume); }
  void ChangeVolume() { _source->volume = _fadeVolume * _volume; }

  platform::Action<> onStart;  // Within Play.
  platform::Action<> onPlay;   // As the clip begins.
  platform::Action<> onPause;
  platform::Action<> onCompleted;  // After every pass.

 protected:
  // A new fade replaces the running one. They always run over the whole range.
  void FadeIn(float time);
  void FadeOut(float time, platform::Action<> onFaded);
  void ResetPlayer();

  // Calls `onNext` now and once a frame, until the frames add up to `waitTime` in the player's time mode.
  static platform::Task<> IeWait(float waitTime, platform::Action<float> onNext);
  static platform::Task<> IeWait(float waitTime, platform::Action<> onNext);

 private:
  static constexpr int kForEver = -1;

  bool IsStopping() const { return state_ == AudioState::Stop || state_ == AudioState::AwaitStop; }
  float ClipLength() const { return _source->clip ? _source->clip->Length() : 0; }
  // False when the callback has ended this run of the voice.
  bool Notify(const platform::Action<>& callback);
  void Replace(platform::RoutineHandle& routine, platform::Task<> task);
  void AfterFadeOut(const platform::Action<>& then);
  void SetFade(float factor);
  void StartPass();
  void OnPaused();
  void OnStopped();
  void ReturnToPool();

  platform::Task<> IePlayAudio(platform::Action<AudioHandle&> onPlayCompleted);
  platform::Task<bool> HoldWhilePaused();
  platform::Task<> IeFadeIn(float time);
  platform::Task<> IeFadeOut(float time, platform::Action<> onFaded);

  AudioState stateBeforePause_ = AudioState::Stop;
  AudioState state_ = AudioState::Stop;
  platform::Ref<platform::SoundEmitter> _source;
  float _delay = 0;
  int _loopCount = 0;  // Passes left, the present one included.
  float _fadeVolume = 0;
  float _fadeDuration = 0;
  platform::RoutineHandle _fadeHandle, _playHandle;
  float _waitTime = 0;  // Played time of the present pass.
  float _volume = 0;
  unsigned run_ = 0;  // Changes with every Play and every end.
};

}  // namespace Vandrel
