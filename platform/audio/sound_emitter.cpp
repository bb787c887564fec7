/*
 * Keeps one main playback and up to sixteen one-shots, and turns them into voices. While the
 * emitter is enabled the mixer knows it, and Mix moves the playbacks on, drops those that have run
 * out and appends copies of the rest. Place and GainAt work out loudness and side afresh from the
 * fields for each Mix. Starting, stopping and seeking only change the stored state, which the next
 * Mix passes on.
 */
#include "platform/audio/sound_emitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/mixer.h"
#include "platform/audio/ogg_sound.h"
#include "platform/core/registry.h"
#include "platform/math/scalar.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {

// Beyond this the oldest one-shot, by then the faintest, makes way.
constexpr std::size_t kMaxOneShots = 16;
constexpr float kMaxPitch = 3;

// Unlike std::clamp it gives `low` for NaN, which must not reach the device.
float Limit(float value, float low, float high) { return value > low ? std::min(value, high) : low; }

}  // namespace

// The count is shared by all emitters and raised before use, so ids start at 1.
SoundEmitter::Playback::Playback(std::shared_ptr<const OggSound> sound, double seconds, float volumeScale) {
  static std::uint64_t lastId = 0;
  voice = {.id = ++lastId, .sound = std::move(sound), .seconds = seconds, .gain = volumeScale};
}

// With a length of 2, a loop at 1.9 moved on by 0.3 comes to 2.2 and wraps to 0.2. A sound of no
// length isn't wrapped, since fmod by 0 gives NaN, and counts as run out even when looping.
bool SoundEmitter::Playback::Advance(double seconds, bool looping) {
  voice.loop = looping;
  if (!std::exchange(fresh, false)) voice.seconds += seconds;
  const double length = voice.sound->Seconds();
  if (looping && length > 0) voice.seconds = std::fmod(voice.seconds, length);
  return voice.seconds < length;
}

void SoundEmitter::Describe(TypeBuilder<SoundEmitter>& type) {
  type.Field("clip", &SoundEmitter::clip)
      .Field("output", &SoundEmitter::output)
      .Field("playOnAwake", &SoundEmitter::playOnAwake)
      .Field("loop", &SoundEmitter::loop)
      .Field("mute", &SoundEmitter::mute)
      .Field("volume", &SoundEmitter::volume)
      .Field("pitch", &SoundEmitter::pitch)
      .Field("panStereo", &SoundEmitter::panStereo)
      .Field("spatialBlend", &SoundEmitter::spatialBlend)
      .Field("rolloffMode", &SoundEmitter::rolloffMode)
      .Field("minDistance", &SoundEmitter::minDistance)
      .Field("maxDistance", &SoundEmitter::maxDistance)
      .Method("Play", &SoundEmitter::Play)
      .Method("Stop", &SoundEmitter::Stop);
}

void SoundEmitter::OnEnable() {
  Mixer::Add(*this);
  if (playOnAwake) Play();
}

void SoundEmitter::OnDisable() {
  Stop();
  Mixer::Remove(*this);
}

void SoundEmitter::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  // The set start time is used up here, so the next Play begins at 0 again.
  main_.emplace(clip->Sound(), std::exchange(startSeconds_, 0), 1);
  paused_ = false;
}

void SoundEmitter::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
  if (!oneShot || !IsActiveAndEnabled()) return;
  if (oneShots_.size() == kMaxOneShots) oneShots_.erase(oneShots_.begin());
  oneShots_.emplace_back(oneShot->Sound(), 0, Limit(volumeScale, 0, 1));
}

void SoundEmitter::Stop() {
  main_.reset();
  oneShots_.clear();
  startSeconds_ = 0;
  paused_ = false;
}

float SoundEmitter::PlaybackTime() const {
  return main_ ? static_cast<float>(main_->voice.seconds) : startSeconds_;
}

void SoundEmitter::SetPlaybackTime(float seconds) {
  seconds = Limit(seconds, 0, clip ? clip->Length() : 0);
  if (main_) {
    // A new Playback brings a new id, which marks the jump, and is fresh again, so the next Mix
    // adds no time to it.
    main_ = Playback(main_->voice.sound, seconds, 1);
  } else {
    startSeconds_ = seconds;
  }
}

void SoundEmitter::Mix(float seconds, std::vector<Voice>& voices) {
  if (!main_ && oneShots_.empty()) return;
  const float speed = Limit(pitch, 0, kMaxPitch);
  // At pitch 2, a frame of 0.02 seconds moves the clip on by 0.04.
  const double played = paused_ ? 0 : seconds * speed;
  if (main_ && !main_->Advance(played, loop)) main_.reset();
  std::erase_if(oneShots_, [played](Playback& oneShot) { return !oneShot.Advance(played, false); });

  const Placement placement = Place();
  const auto append = [&](const Playback& playback) {
    // The gain is scaled on a copy. Scaling the playback's own voice would compound frame after
    // frame.
    Voice& voice = voices.emplace_back(playback.voice);
    voice.gain *= Limit(placement.gain, 0, 1);
    voice.pan = Limit(placement.pan, -1, 1);
    voice.pitch = speed;
    voice.paused = paused_;
  };
  if (main_) append(*main_);
  std::ranges::for_each(oneShots_, append);
}

SoundEmitter::Placement SoundEmitter::Place() const {
  const float gain = mute ? 0 : Limit(volume, 0, 1) * (output ? output->volume : 1);
  if (spatialBlend <= 0) return {gain, panStereo};
  // Without a tagged camera the listener is at the world's origin, unturned.
  Vector3 offset = GetTransform().Position();
  if (const Ref<SceneObject> listener = FindObjectWithTag("MainCamera")) {
    offset = Inverse(listener->GetTransform().Rotation()) * (offset - listener->GetTransform().Position());
  }
  return {gain * Lerp(1.0f, GainAt(offset.Magnitude()), spatialBlend),
          Lerp(panStereo, offset.Normalized().x, spatialBlend)};
}

// With a minDistance of 1, Logarithmic gives 0.25 at distance 4, and Linear with a maxDistance of
// 5 gives 0.5 at distance 3. If maxDistance isn't above minDistance, Linear gives 0 past
// minDistance and so doesn't divide by zero.
float SoundEmitter::GainAt(float distance) const {
  if (distance <= minDistance) return 1;
  if (rolloffMode == RolloffMode::Logarithmic)
    return std::min(1.0f, minDistance / std::min(distance, maxDistance));
  return distance < maxDistance ? (maxDistance - distance) / (maxDistance - minDistance) : 0;
}

}  // namespace platform
