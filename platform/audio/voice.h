// One sounding of a clip. Emitters own voices and move them on with the world's clock; an output follows.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class OggSound;

struct Voice {
  std::uint64_t id = 0;  // New for every start and every jump in time.
  std::shared_ptr<const OggSound> sound;
  double seconds = 0;
  float gain = 1;
  float pitch = 1;
  float pan = 0;  // -1 is left, 1 is right.
  bool loop = false;
  bool paused = false;
};

}  // namespace platform
