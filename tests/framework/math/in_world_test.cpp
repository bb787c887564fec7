// The few parts of the math that need a running world.
#include <gmock/gmock.h>

#include "framework/math/angles.h"
#include "framework/math/line_renderer_smooth.h"
#include "framework/register.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;

struct MathInWorld : test::WorldTest {
  // The framework's types are registered before a test spawns components by name.
  MathInWorld() { RegisterFramework(); }
};

TEST_F(MathInWorld, SmoothDampWithoutATimeStepTakesTheFramesScaledTime) {
  Time::SetScale(0.5f);
  Step(2);
  // At half speed the scaled step is half the frame time. Leaving out the step argument must give
  // the same result as passing this value.
  const float step = static_cast<float>(frameTime / 2);
  // The second limit is low enough to matter, so a call that dropped the maximum speed would show.
  // Both velocities carry over from the first call to the angle call.
  for (const float maxSpeed : {M::Infinity, 0.25f}) {
    float velocity = 0, expectedVelocity = 0;
    EXPECT_FLOAT_EQ(M::SmoothDamp(0, 6, velocity, 0.3f, maxSpeed),
                    M::SmoothDamp(0, 6, expectedVelocity, 0.3f, maxSpeed, step));
    EXPECT_FLOAT_EQ(M::SmoothDampAngle(0, 6, velocity, 0.3f, maxSpeed),
                    M::SmoothDampAngle(0, 6, expectedVelocity, 0.3f, maxSpeed, step));
  }
}

TEST_F(MathInWorld, ALineSmootherTakesItsSettingsFromATemplate) {
  // "@Line" refers to the child by name, and each inner list of three numbers becomes a Vector3.
  SceneObject& object = Spawn(R"({"children": [{"name": "Line", "components": {"LineRenderer": {}}}],
      "components": {"LineRendererSmooth": {"line": "@Line", "initState": [[1, 2, 3], [4, 5, 6]],
                                            "smoothLength": 0.5, "smoothSections": 8}}})");
  const Ref<LineRendererSmooth> smoother = object.GetComponent<LineRendererSmooth>();
  EXPECT_EQ(smoother->line->Name(), "Line");
  EXPECT_THAT(smoother->initState, testing::ElementsAre(Vector3(1, 2, 3), Vector3(4, 5, 6)));
  EXPECT_EQ(smoother->smoothLength, 0.5f);
  EXPECT_EQ(smoother->smoothSections, 8);
}

}  // namespace
}  // namespace Vandrel
