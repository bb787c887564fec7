// The sound player: plays installed sounds by id, each on a voice from the object pool.
#pragma once

#include <string_view>

#include "framework/audio/audio_handle.h"
#include "framework/runtime/modes.h"

namespace Vandrel::MagicAudio {

// Null when no sound has the id. `onCompleted` follows the last pass.
platform::Ref<AudioHandle> Play(std::string_view id, platform::Action<AudioHandle&> onCompleted = {});

void PauseAll();
void ResumeAll();
void StopAll();  // Paused voices stay paused.

// The first sound of an id and the last voice template count.
void InstallSoundPreset(const SoundPreset* preset);
void ClearAsset();
void ClearPool();

// The clock of fades and of played time.
Vandrel::TimeMode TimeMode();
void ChangeTimeMode(Vandrel::TimeMode mode);

// For the voices: returns one to its pool.
void Complete(AudioHandle& handle);

}  // namespace Vandrel::MagicAudio
