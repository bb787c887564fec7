/*
 * Sets global quality and sleep options once, as the components start, from the memory sizes that
 * the device reports.
 */
#include "game/tools/device_setup.h"

#include "platform/scene/application.h"
#include "platform/scene/device.h"

using namespace platform;

namespace Quenbrask::Tools {

void AutoQualitySetting::OnStart() {
  AdjustSettings();
  TexturesQuality();
}

void AutoQualitySetting::AdjustSettings() {
  // Both sizes must be above their limits: 4000 MB of system memory with 900 MB of graphics memory
  // changes nothing.
  if (Application::SystemMemoryMegabytes() <= 3200 || Device::Get().graphicsMemoryMegabytes <= 900) return;
  QualitySettings::Get().vSyncCount = 1;
  QualitySettings::Get().skinWeights = SkinWeights::TwoBones;
}

void AutoQualitySetting::TexturesQuality() {
  const int memory = Application::SystemMemoryMegabytes();
  // 1400 MB gives 2, 2000 gives 1, and 2500 or more gives 0.
  QualitySettings::Get().textureMipmapLimit = memory < 1500 ? 2 : memory < 2500 ? 1 : 0;
}

void NeverSleep::OnCreate() {
  Device::Get().sleepTimeout = Device::kNeverSleep;
  KeepAcrossScenes(GetObject());
}

}  // namespace Quenbrask::Tools
