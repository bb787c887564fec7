// Makes voices audible through OpenAL. A process has one output at a time.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/audio/voice.h"

namespace platform {

class AudioOutput {
 public:
  enum class Kind {
    Device,    // The default sound device. It opens in the background; without one, nothing is heard.
    Loopback,  // Mixes only when Render is called.
  };
  static constexpr int kLoopbackRate = 44100;

  explicit AudioOutput(Kind kind);
  ~AudioOutput();

  // Starts the voices that are new, adjusts the others, and stops those that are no longer listed.
  void Follow(std::span<const Voice> voices);
  // A suspended device holds its place and uses no CPU.
  void SetSuspended(bool suspended);
  // A loopback output's next samples: left and right, interleaved.
  std::vector<float> Render(double seconds);

 private:
  class Backend;
  std::unique_ptr<Backend> backend_;
};

}  // namespace platform
