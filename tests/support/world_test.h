// The fixture for tests that run a world: no window, a clock of its own, a throwaway data folder.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/world.h"
#include "tests/support/temp_folder.h"

namespace test {

// Starts with a bare world. A logged error that the test doesn't take fails it. Register the layer under test
// (RegisterFramework, RegisterGame) in the derived fixture's constructor.
class WorldTest : public testing::Test {
 protected:
  WorldTest();
  ~WorldTest() override;
  void SetUp() override { Boot(); }
  void TearDown() override;

  // Ends the present world and starts one from `options`, on the same data folder.
  void Boot();
  void ShutDown() { world_.reset(); }

  void Step(int frames = 1);
  void RunFor(double seconds);
  // False when `seconds` pass first.
  bool RunUntil(const platform::Delegate<bool()>& condition, double seconds = 10);

  // An object in the scene from the JSON of a template.
  platform::SceneObject& Spawn(std::string json, platform::Transform* parent = nullptr);

  template <class T>
  T& Add(std::string name = "Object", platform::Transform* parent = nullptr) {
    return platform::SceneObject::Create(std::move(name), parent).AddComponent<T>();
  }

  // The lines of that level logged since the last call.
  std::vector<std::string> TakeLog(platform::LogLevel level);
  std::vector<std::string> TakeErrors() { return TakeLog(platform::LogLevel::Error); }

  TempFolder dataFolder;
  platform::WorldOptions options;
  double frameTime = 1.0 / 60;

 private:
  std::optional<platform::World> world_;
  std::vector<std::string> log_[3];
  platform::Log::Sink previousSink_;
  int spawned_ = 0;
};

}  // namespace test
