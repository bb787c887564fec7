// The assets of sound: a clip, which is an .ogg file of the resource folder, and a group that emitters play
// into.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/resources.h"

namespace platform {

class OggSound;

class AudioClip : public Asset {
 public:
  // Throws the format error for bytes that are not Ogg Vorbis.
  explicit AudioClip(std::string oggBytes);

  float Length() const;  // Seconds, at pitch 1.
  const std::shared_ptr<const OggSound>& Sound() const { return sound_; }

 private:
  std::shared_ptr<const OggSound> sound_;
};

class MixerGroup : public Asset {
 public:
  static void Describe(TypeBuilder<MixerGroup>& type);

  float volume = 1;
};

}  // namespace platform
