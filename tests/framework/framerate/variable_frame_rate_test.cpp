/*
 * Checks how a frame is divided into fixed steps under the different step modes. A preset file
 * chooses the mode and takes part at boot, so BootIn writes it before booting. StepsOfAFrame then
 * runs one frame, while a recorder notes the length of each fixed step.
 */
#include "framework/framerate/variable_frame_rate.h"

#include <gmock/gmock.h>

#include "framework/register.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;
using enum VariableFrameRatePhysicsSystem::FixedDeltaTimeType;
using testing::FloatNear;
using testing::Pointwise;

struct StepRecorder : Component {
  void OnFixedStep() override { steps.push_back(Time::Delta()); }
  std::vector<float> steps;
};

class FrameRateTest : public test::WorldTest {
 protected:
  FrameRateTest() {
    RegisterFramework();
    options.runStartupHooks = true;
  }

  void BootIn(const std::string& mode) {
    options.files["VariableFrameRatePreset.json"] = R"({"fixedDeltaTimeType": ")" + mode + R"("})";
    Boot();
  }

  std::vector<float> StepsOfAFrame(double seconds) {
    // A new recorder is added for each call, so the returned steps belong to this frame alone.
    const StepRecorder& recorder = Add<StepRecorder>();
    frameTime = seconds;
    Step();
    return recorder.steps;
  }
};

TEST_F(FrameRateTest, TheShippedPresetAndNoneLeaveTheStepAlone) {
  for (int run = 0; run < 2; ++run) {
    Time::SetFixedDelta(0.01f);
    VariableFrameRatePhysicsSystem::SetType(Fixed);
    EXPECT_THAT(StepsOfAFrame(0.025), Pointwise(FloatNear(1e-7f), {0.01f, 0.01f}));
    options.files["VariableFrameRatePreset.json"] = std::nullopt;
    Boot();
  }
}

// Variable takes the whole scaled frame as one step: 0.016 at half speed gives 0.008. With
// sub-steps, 0.035 becomes 0.02 plus the rest less a margin of 1e-6, and the scale shrinks both. A
// rest as small as 0.000005 gets no step.
TEST_F(FrameRateTest, EachModeDividesAFrameInItsOwnWay) {
  const struct {
    const char* mode;
    float scale;
    double frame;
    std::vector<float> steps;
  } cases[] = {{"Variable", 0.5f, 0.016, {0.008f}},
               {"Variable", 1, 0.07, {0.07f}},
               {"VariableWithSubStep", 1, 0.035, {0.02f, 0.014999f}},
               {"VariableWithSubStep", 0.5f, 0.035, {0.01f, 0.0074995f}},
               {"VariableWithSubStep", 1, 0.020005, {0.02f}}};
  for (const auto& [mode, scale, frame, steps] : cases) {
    BootIn(mode);
    Time::SetScale(scale);
    EXPECT_THAT(StepsOfAFrame(frame), Pointwise(FloatNear(1e-7f), steps)) << mode << " " << frame;
  }
}

// The gap must stay at 1e-6; if each frame added its own margin, 3000 frames would bring it to
// 0.003.
TEST_F(FrameRateTest, SubStepsStillEndJustShortOfTheFrameAfterLongPlay) {
  BootIn("VariableWithSubStep");
  frameTime = 0.093;
  for (int frame = 0; frame < 3000; ++frame) {
    Step();
    ASSERT_NEAR(Time::Now() - Time::FixedNow(), 1e-6, 1e-7) << frame;
  }
}

TEST_F(FrameRateTest, StoppedTimeLeavesAUsableStep) {
  for (const char* mode : {"Variable", "VariableWithSubStep"}) {
    BootIn(mode);
    Step();
    // A scaled frame of zero length must not become the step length, so 0.02 is expected, also
    // after the switch to Fixed.
    Time::SetScale(0);
    Step();
    EXPECT_EQ(Time::FixedDelta(), 0.02f);
    Spawn(R"({"components": {"VariableFrameRateEntry": {"type": "Fixed"}}})");
    Step();
    Time::SetScale(1);
    EXPECT_THAT(StepsOfAFrame(0.05), Pointwise(FloatNear(1e-7f), {0.02f, 0.02f}));
  }
}

}  // namespace
}  // namespace Vandrel
