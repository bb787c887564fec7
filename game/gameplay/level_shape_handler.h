// The shape file: a level's tangle, particle by particle. It is the contract between the level tool and the
// game.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kits/rope/rope_actor.h"

namespace game {

class RopePin;

struct RopeStateData {
  static void Describe(platform::TypeBuilder<RopeStateData>& type);

  std::vector<platform::Vector3> positions, velocities;  // In the order of the rope's solver indices.
  std::vector<platform::Vector3> pinsPos;
};

struct RopeSaveLoad {
  static void Describe(platform::TypeBuilder<RopeSaveLoad>& type);

  std::vector<RopeStateData> ropeStateData;
};

class LevelShapeHandler : public platform::Component {
 public:
  struct RopeData {
    static void Describe(platform::TypeBuilder<RopeData>& type);

    platform::Ref<platform::rope::RopeActor> actor;
    std::vector<platform::Ref<RopePin>> pins;
  };

  static void Describe(platform::TypeBuilder<LevelShapeHandler>& type);

  // About five times the largest level's file: room for any board, and read in a blink.
  static constexpr std::uintmax_t kLargestFile = 256 * 1024;

  // Restores the file of the level's name. One that is missing or wrong changes nothing, and no rope will
  // clear. A file larger than kLargestFile is wrong without being read.
  void LoadLevel();
  // The present shape as the text of a shape file.
  std::string SaveLevel();
  std::string GetFilePath() const;
  // Fills ropeData from the level's active ropes. A template that lists none gets this done on loading.
  void LoadValues();

  std::string TOVK;
  RopeSaveLoad ropeSaveLoad;  // The last record read or built.
  std::vector<RopeData> ropeData;

 protected:
  void OnEdited() override;
  void OnStart() override { LoadLevel(); }

 private:
  bool ReadShape();
  void CheckShape(const RopeSaveLoad& shape) const;
  // False when the file leaves some rope in its rest pose; the test then waits for the first move.
  bool ApplyShape();
};

}  // namespace game
