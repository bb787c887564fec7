// Tells what part of the window a frame changes from the one before it, so that the rest can be left as it
// is.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/frame.h"

namespace platform {

class FrameChanges {
 public:
  // The box of pixels where `frame` may look different from the last frame taken: none when it looks the
  // same throughout. Only a change of the overlay's vertices alone gives less than the whole window.
  std::optional<PixelBox> Take(const Frame& frame);
  // The pixels on screen were lost: the next frame is new throughout.
  void Forget() { key_.reset(); }

 private:
  std::optional<std::uint64_t> key_;
  std::vector<DrawVertex> vertices_;
};

}  // namespace platform
