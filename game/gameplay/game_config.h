// The game's tuning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/layer_mask.h"
#include "platform/scene/resources.h"

namespace game {

enum class LevelLoopType { NormalLoop, RandomLoop };

class GameConfig : public platform::Asset {
 public:
  static void Describe(platform::TypeBuilder<GameConfig>& type);

  // One camera view. SetupCamSlots copies both values to the main camera as they are, camDist as a
  // full position and not as an offset.
  struct CamSlotData {
    static void Describe(platform::TypeBuilder<CamSlotData>& type);
    platform::Vector3 camDist;  // The camera's position.
    float camFov = 0;           // Degrees.
  };

  float durationPopup = 0.5f;  // Seconds.
  int watchAdsMoney = 1000;
  LevelLoopType levelLoopType = LevelLoopType::NormalLoop;
  int maxLevel = 2;
  int startLoopLevel = 0;
  float pinLiftOffset = 0.5f;
  float pinResetDur = 0.3f;  // Seconds.
  platform::LayerMask slotLayerMask;
  float sphereCastRadius = 0.1f;
  float highlghtScaleAmount = 0.05f;
  float higlightScaleDur = 0.5f;         // Seconds for half a pulse.
  // Needs an entry for the mode in use: Normal reads index 0, Challenge 1 and Boss 2. The same
  // index picks the board in GameManager's slots.
  std::vector<CamSlotData> camSlotData;  // By GameMode.
};

}  // namespace game
