// What the program knows of the device, and asks of it.
#pragma once

#include "platform/core/per_world.h"

namespace platform {

enum class SkinWeights { OneBone, TwoBones, FourBones };

// Only held: the renderer has neither mipmaps nor skinned meshes, and the host paces the frames by itself.
struct QualitySettings {
  static QualitySettings& Get() { return PerWorld<QualitySettings>(); }

  int vSyncCount = 0;
  SkinWeights skinWeights = SkinWeights::FourBones;
  int textureMipmapLimit = 0;  // How many of the sharpest levels to leave out.
};

struct Device {
  static Device& Get() { return PerWorld<Device>(); }

  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleep = -2;

  int sleepTimeout = kSystemSleep;  // With kNeverSleep the host holds the screen saver off.
  int graphicsMemoryMegabytes = 0;  // 0 when unknown: OpenGL ES has no way to ask.
};

}  // namespace platform
