/*
 * Wraps the bytes of an .ogg file in a shared OggSound, which also supplies the clip's length, and
 * registers a mixer group's volume as a field.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/ogg_sound.h"
#include "platform/core/registry.h"

namespace platform {

AudioClip::AudioClip(std::string oggBytes) : sound_(std::make_shared<OggSound>(std::move(oggBytes))) {}

float AudioClip::Length() const { return static_cast<float>(sound_->Seconds()); }

void MixerGroup::Describe(TypeBuilder<MixerGroup>& type) { type.Field("volume", &MixerGroup::volume); }

}  // namespace platform
