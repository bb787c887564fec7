// Once a frame the mixer moves the world's emitters on and hands their voices to the output, if there is one.
#pragma once

#include "platform/audio/audio_output.h"

namespace platform {

class SoundEmitter;

namespace Mixer {

// Makes the world audible until it ends. The host opens the device; a test opens a loopback and renders it.
AudioOutput& Open(AudioOutput::Kind kind);

// For emitters, while they are enabled.
void Add(SoundEmitter& emitter);
void Remove(SoundEmitter& emitter);

}  // namespace Mixer

void RegisterAudio();

}  // namespace platform
