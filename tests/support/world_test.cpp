/*
 * Runs a world frame by frame under test control while collecting its log by level. The
 * constructor prepares the options and log sink, Boot builds the world, and TearDown ends it and
 * reports errors left untaken.
 */
#include "tests/support/world_test.h"

#include <cmath>

#include "platform/math/random.h"

using namespace platform;

namespace test {

WorldTest::WorldTest() {
  options.dataFolder = dataFolder.Path();
  options.runStartupHooks = false;
  previousSink_ = Log::SetSink(
      [this](LogLevel level, std::string_view text) { log_[static_cast<int>(level)].emplace_back(text); });
}

WorldTest::~WorldTest() {
  // The world ends while the sink is still in place, so its last lines are captured. The old sink
  // must return before log_ is destroyed.
  ShutDown();
  Log::SetSink(previousSink_);
}

void WorldTest::TearDown() {
  ShutDown();
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Logged error: " << error;
}

void WorldTest::Boot() {
  ShutDown();
  // Seeding after the shutdown gives each world the same starting random state.
  Random::Seed(1);
  world_.emplace(options);
}

void WorldTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_.value().Step(frameTime);
}

// Rounds up to whole frames; the small subtraction absorbs floating-point error, so 0.1 s at 60
// frames a second is 6 steps, not 7.
void WorldTest::RunFor(double seconds) { Step(static_cast<int>(std::ceil(seconds / frameTime - 1e-4))); }

bool WorldTest::RunUntil(const Delegate<bool()>& condition, double seconds) {
  // The condition is checked before the time limit, so success on the last frame still counts.
  for (double time = 0; !condition(); time += frameTime) {
    if (time >= seconds) return false;
    Step();
  }
  return true;
}

SceneObject& WorldTest::Spawn(std::string json, Transform* parent) {
  // A fresh number gives each template its own resource path, so one spawn can't load another's
  // JSON.
  const std::string path = "Spawned" + std::to_string(++spawned_);
  Resources::OverrideFile(path + ".json", std::move(json));
  const SceneObject& original = *Resources::Load<SceneObject>(path);
  SceneObject& copy = Instantiate(original, parent);
  copy.SetName(original.Name());
  return copy;
}

std::vector<std::string> WorldTest::TakeLog(LogLevel level) {
  return std::exchange(log_[static_cast<int>(level)], {});
}

}  // namespace test
