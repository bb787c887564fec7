/*
 * Plays one sound on a pooled emitter by means of a state and two routines, one for the passes and
 * one for the fades. Init comes first, because it finds the emitter that the other calls use; Play
 * then starts the pass routine, which looks at the state every frame. A pause or stop changes the
 * state and lets a fade run before the final step. Callers' callbacks go through Notify, so that
 * code after them gives up if the voice has meanwhile been replayed, returned to its pool or
 * destroyed.
 */
#include "framework/audio/audio_handle.h"

#include <utility>

#include "framework/audio/magic_audio.h"
#include "framework/math/random.h"
#include "framework/runtime/runtime.h"

using namespace platform;

namespace Vandrel {
namespace {

float FrameTime() { return Runtime::GetDeltaTime(MagicAudio::TimeMode()); }

}  // namespace

void AudioHandle::Describe(TypeBuilder<AudioHandle>& type) { type.Base<BaseMono>(); }

void AudioHandle::Init(const Sound& sound, bool randomPitch) {
  if (!_source) _source = GetComponent<SoundEmitter>();
  SoundEmitter& source = *_source;
  // Waking a reused voice may have started its last sound again.
  if (state_ == AudioState::Stop) source.Stop();
  source.clip = sound.clip;
  source.output = sound.output;
  source.playOnAwake = sound.playOnAwake;
  source.volume = sound.volume;
  SetVolume(sound.volume);
  source.pitch = randomPitch ? Random::Range(sound.pitchMin, sound.pitchMax) : sound.pitch;
  source.spatialBlend = sound.spatialBlend;
  source.rolloffMode = sound.audioMode;
  source.maxDistance = sound.maxRange;
  source.loop = false;
  switch (sound.loop) {
    case SoundLoop::None: _loopCount = 0; break;
    // A negative count never runs out, while 0 and 1 both mean a single pass.
    case SoundLoop::Loop: _loopCount = kForEver; break;
    case SoundLoop::Number: _loopCount = sound.loopCount; break;
    default: throw ArgumentOutOfRangeError("loop");
  }
  _fadeVolume = sound.fadeVolume;
  _fadeDuration = sound.fadeDuration;
}

float AudioHandle::Length() const {
  return IsStopping() ? 0 : InverseLerp(0.0f, ClipLength(), _source->PlaybackTime());
}

void AudioHandle::Play(Action<AudioHandle&> onPlayCompleted) {
  // Makes a Notify still waiting on an earlier run return false, so that the older run does not
  // carry on into this one.
  ++run_;
  _fadeHandle.Stop();
  // Must come before the routine is started, since Replace starts nothing on an inactive object.
  GetObject().SetActive(true);
  state_ = AudioState::AwaitPlaying;
  ChangeVolume();
  if (Notify(onStart)) Replace(_playHandle, IePlayAudio(std::move(onPlayCompleted)));
}

void AudioHandle::Pause() {
  if (!IsPlaying()) return;
  // Remembers whether the clip had begun, so that Resume can go back to either AwaitPlaying or
  // Playing.
  stateBeforePause_ = std::exchange(state_, AudioState::AwaitPause);
  AfterFadeOut({this, &AudioHandle::OnPaused});
}

void AudioHandle::ForcePause() {
  if (!IsPlaying()) return;
  stateBeforePause_ = state_;
  OnPaused();
}

void AudioHandle::Resume() {
  if (!IsPause()) return;
  state_ = stateBeforePause_;
  _source->UnPause();
  // Also replaces a fade-out that is still running, and with it the pause that would have
  // followed.
  FadeIn(_fadeDuration);
}

void AudioHandle::Stop(Action<> action) {
  if (IsStopping()) return;
  state_ = AudioState::AwaitStop;
  AfterFadeOut([this, action] {
    // The action may have replayed the voice; stopping it then would cut off the new sound.
    if (Notify(action)) OnStopped();
  });
}

void AudioHandle::ForceStop() {
  if (state_ != AudioState::Stop) OnStopped();
}

void AudioHandle::OnPaused() {
  state_ = AudioState::Pause;
  _source->Pause();
}

void AudioHandle::OnStopped() {
  state_ = AudioState::Stop;
  _source->Stop();
  _playHandle.Stop();
  _fadeHandle.Stop();
  ReturnToPool();
}

void AudioHandle::ReturnToPool() {
  MagicAudio::Complete(*this);
  ResetPlayer();
}

void AudioHandle::ResetPlayer() {
  ++run_;
  GetObject().SetActive(false);
  state_ = AudioState::Stop;
}

bool AudioHandle::Notify(const Action<>& callback) {
  const unsigned run = run_;
  callback();
  // If the callback calls Play, run_ goes from, say, 4 to 5 and the caller learns that its run is
  // over.
  return IsAlive() && run == run_;
}

void AudioHandle::Replace(RoutineHandle& routine, Task<> task) {
  routine.Stop();
  if (GetObject().IsActiveInHierarchy()) routine = StartRoutine(*this, std::move(task));
}

void AudioHandle::StartPass() {
  _source->Play();
  // A callback may have paused the voice just before this pass. Starting and then pausing leaves
  // the clip ready for UnPause.
  if (state_ == AudioState::Pause) _source->Pause();
  _waitTime = 0;
}

Task<> AudioHandle::IePlayAudio(Action<AudioHandle&> onPlayCompleted) {
  co_await IeWait(_delay, Action<>());
  // A pause or a stop that comes before the start holds it back.
  do {
    co_await NextFrame();
    const bool goesOn = co_await HoldWhilePaused();
    if (!goesOn) co_return;
  } while (state_ != AudioState::AwaitPlaying);

  state_ = AudioState::Playing;
  if (!Notify(onPlay)) co_return;
  _source->SetPlaybackTime(0);
  ChangeVolume();
  if (_fadeDuration > 0 && state_ == AudioState::Playing) FadeIn(_fadeDuration);
  StartPass();

  for (;;) {
    // Pitch shortens a pass: a clip of 2 seconds at pitch 2 ends after 1. The test is negated so
    // that 0 / 0, which is not a number, counts as finished instead of waiting for ever.
    while (!(_waitTime < ClipLength() / _source->pitch)) {
      if (!Notify(onCompleted)) co_return;
      // A count of 3 falls to 2, 1 and then 0, which gives three passes in all.
      const bool repeats = _loopCount == kForEver || (_loopCount > 0 && --_loopCount > 0);
      if (!repeats) {
        // The callback may start the voice again, and then it must not go back to the pool.
        if (Notify([&] { onPlayCompleted(*this); })) ReturnToPool();
        co_return;
      }
      StartPass();
      if (_loopCount == kForEver) break;  // Passes of no length must not hold up the frame.
    }
    if (state_ == AudioState::Pause) {
      const bool goesOn = co_await HoldWhilePaused();
      if (!goesOn) co_return;
    }
    _waitTime += FrameTime();
    co_await NextFrame();
  }
}

Task<bool> AudioHandle::HoldWhilePaused() {
  if (state_ == AudioState::Pause && !Notify(onPause)) co_return false;
  while (state_ == AudioState::Pause) co_await NextFrame();
  co_return true;
}

void AudioHandle::AfterFadeOut(const Action<>& then) {
  if (_fadeDuration > 0) return FadeOut(_fadeDuration, then);
  then();
}

void AudioHandle::FadeIn(float time) { Replace(_fadeHandle, IeFadeIn(time)); }

void AudioHandle::FadeOut(float time, Action<> onFaded) {
  Replace(_fadeHandle, IeFadeOut(time, std::move(onFaded)));
}

void AudioHandle::SetFade(float factor) {
  // The fade is kept apart from the set volume, and the emitter gets their product: 0.5 * 0.8 =
  // 0.4. The clamp also absorbs the last frame of a fade, which may overshoot its time.
  _fadeVolume = Clamp01(factor);
  ChangeVolume();
}

Task<> AudioHandle::IeFadeIn(float time) {
  const Action<float> rise = [this, time](float elapsed) { SetFade(elapsed / time); };
  co_await IeWait(time, rise);
  // With a time of 0 the wait makes no calls, so this line alone brings the sound to full volume.
  SetFade(1);
}

Task<> AudioHandle::IeFadeOut(float time, Action<> onFaded) {
  const Action<float> fall = [this, time](float elapsed) { SetFade(1 - elapsed / time); };
  co_await IeWait(time, fall);
  SetFade(0);
  onFaded();
}

Task<> AudioHandle::IeWait(float waitTime, Action<float> onNext) {
  for (float elapsed = 0; elapsed < waitTime;) {
    elapsed += FrameTime();
    onNext(elapsed);
    co_await NextFrame();
  }
}

Task<> AudioHandle::IeWait(float waitTime, Action<> onNext) {
  // The adapter holds its own copy of the callback, because the task outlives this call.
  return IeWait(waitTime, Action<float>([onNext](float) { onNext(); }));
}

}  // namespace Vandrel
