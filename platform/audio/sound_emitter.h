// Plays its clip, and any number of one-shots over it. Playback runs on the world's real-time clock whether
// or not anything is heard, and a change of a field is heard at the end of the frame.
#pragma once

#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"
#include "platform/scene/component.h"

namespace platform {

enum class RolloffMode {
  Logarithmic,  // Half as loud at twice the distance, and no quieter beyond maxDistance.
  Linear,       // Silent at maxDistance.
};

class SoundEmitter : public Component {
 public:
  static void Describe(TypeBuilder<SoundEmitter>& type);

  // Starts the clip over, or from the time set since it last stopped. A disabled emitter plays nothing.
  void Play();
  void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);
  // These three act on the one-shots too.
  void Pause() { paused_ = true; }
  void UnPause() { paused_ = false; }
  void Stop();

  bool IsPlaying() const { return !paused_ && (main_ || !oneShots_.empty()); }
  // Seconds into the clip.
  float PlaybackTime() const;
  void SetPlaybackTime(float seconds);

  // For the mixer: moves playback on and appends what is sounding.
  void Mix(float seconds, std::vector<Voice>& voices);

  Ref<AudioClip> clip;  // Read by Play.
  Ref<MixerGroup> output;
  bool playOnAwake = true;  // Play whenever it is enabled.
  bool loop = false;
  bool mute = false;
  float volume = 1;     // 0..1
  float pitch = 1;      // The speed of playback; at 0 or less it stands still.
  float panStereo = 0;  // -1 is left, 1 is right.
  // At 0 the sound is flat; at 1 its side and loudness follow from where it is, seen from the main camera.
  float spatialBlend = 0;
  RolloffMode rolloffMode = RolloffMode::Logarithmic;
  float minDistance = 1;
  float maxDistance = 500;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playback {
    Playback(std::shared_ptr<const OggSound> sound, double seconds, float volumeScale);
    // False once it has run out.
    bool Advance(double seconds, bool looping);

    Voice voice;
    bool fresh = true;  // It began within this frame, so the frame's time does not count for it.
  };

  struct Placement {
    float gain;
    float pan;
  };

  Placement Place() const;
  float GainAt(float distance) const;

  std::optional<Playback> main_;
  std::vector<Playback> oneShots_;
  float startSeconds_ = 0;
  bool paused_ = false;
};

}  // namespace platform
