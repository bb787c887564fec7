/*
 * Delayed calls, fades and flickers are run for counted frames of a simulated world and checked
 * for when, and on which clock, they act. Frames are a sixteenth of a second long, so a duration
 * translates directly into a number of steps.
 */
#include "framework/util/delays.h"

#include <gmock/gmock.h>

#include "framework/register.h"
#include "framework/util/ui_helpers.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;

struct DelaysTest : test::WorldTest {
  DelaysTest() {
    RegisterFramework();
    frameTime = 1.0 / 16;  // Exact, so that frames can be counted.
  }

  int FramesUntilDone(const RoutineHandle& routine) {
    int frames = 0;
    // The cap makes a routine that never ends fail its comparison instead of hanging the test.
    for (; routine.IsRunning() && frames < 100; ++frames) Step();
    return frames;
  }
};

TEST_F(DelaysTest, CallsFollowTheirClockAndEndWithTheirOwner) {
  Transform* owner = &SceneObject::Create("Owner").GetTransform();
  std::string calls;
  // At half speed the game delay of 0.4 s ends after 0.8 real seconds, behind the 0.6 s call and
  // the first timer at 0.7 s. The timer repeats at 1.4 s.
  Time::SetScale(0.5f);
  C::Delay(owner, 0.4f, [&] { calls += "game "; });
  C::DelayRealtime(owner, 0.6f, [&] { calls += "real "; });
  C::Delay(owner, 0.8f, [&] { calls += "late "; });
  C::AttachTimer(
      owner, 0.7f, [&] { calls += "timer "; }, {}, true, true);
  RunFor(1.5);
  // The late call was due at 1.6 s and the next timer at 2.1 s, so both are lost with their owner.
  DestroyImmediate(&owner->GetObject());
  RunFor(2);
  EXPECT_EQ(calls, "real timer game timer ");
}

TEST_F(DelaysTest, ADelayRoutineRunsOnItsChannel) {
  C::timeScaleCinematic = 0.25f;
  // A zero delay finishes while it is being started, without using a frame.
  EXPECT_EQ(FramesUntilDone(StartAsync(C::ExecuteDelay(0))), 0);
  EXPECT_EQ(FramesUntilDone(StartAsync(C::ExecuteDelay(0.25f))), 4);
  // A quarter of the speed stretches 4 frames to 16.
  EXPECT_EQ(FramesUntilDone(StartAsync(C::ExecuteDelay(0.25f, C::ETimeScale::GameCinematic))), 16);
}

TEST_F(DelaysTest, FadesGoInRealTimeAndEndExactly) {
  CanvasGroup& group = Add<CanvasGroup>();
  C::FadeOut(&group, 0.3f, 1, 0.5f);
  RunFor(0.4);
  EXPECT_EQ(group.Alpha(), 1);
  RunFor(1);
  EXPECT_EQ(group.Alpha(), 0.3f);

  // With scaled time stopped, progress can come only from real time.
  Time::SetScale(0);
  C::FadeIn(&group, 2, 1);
  Step(3);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.55f);
  RunFor(1);
  C::FadeIn(&group, 0.2f, 1);
  Step();
  EXPECT_EQ(group.Alpha(), 0.2f);  // At once, and the earlier fade is over.
}

TEST_F(DelaysTest, AFlickerRunsWholeCyclesAtAnySpeed) {
  MeshRenderer& renderer = Add<MeshRenderer>();
  const auto shown = [&](Color flicker, float speed) {
    std::string frames;
    const RoutineHandle routine = StartAsync(C::Flicker(renderer, Color::Blue(), flicker, speed, 0.3f));
    for (; routine.IsRunning(); Step())
      frames += renderer.OwnMaterial().GetColor() == Color::Blue() ? '.' : '#';
    return frames;
  };
  // A phase of 0.125 s lasts 2 frames and a whole cycle 0.25 s. The second cycle starts before 0.3
  // s is up and is played to its end, which makes 8 frames.
  EXPECT_EQ(shown(Color::Red(), 0.125f), "##..##..");
  // Without phases the colour just stays for the duration: 0.3 * 16 = 4.8, so 5 frames.
  EXPECT_EQ(shown(Color::Red(), 0), "#####");
  EXPECT_EQ(renderer.OwnMaterial().GetColor(), Color::Blue());
  // A flicker colour equal to the original ends the routine at once, and so does a material
  // without the property.
  EXPECT_EQ(shown(Color::Blue(), 0.125f), "");
  renderer.OwnMaterial().RemoveProperty("_Color");
  EXPECT_EQ(shown(Color::Red(), 0.125f), "");
}

}  // namespace
}  // namespace Vandrel
