// The GL copies of textures: made on first use, kept up to date, and freed after their texture.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/texture.h"

namespace platform {

class GlTextures {
 public:
  GlTextures();
  ~GlTextures();

  // Binds to `unit`; no texture is plain white.
  void Bind(int unit, const Texture* texture);
  void FreeUnused();

 private:
  void Create(const Texture& texture);

  std::vector<std::shared_ptr<DeviceCopy>> copies_;
  Texture white_;
};

}  // namespace platform
