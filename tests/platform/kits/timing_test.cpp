/*
 * Checks coroutines run by the scheduler and callbacks run by timers, both against a fixed frame
 * of 1/16 second. Each callback notes a letter and each frame a bar, so one string shows what ran,
 * in which frame and in what order. Letters ahead of the first bar ran at once, when the routine
 * was started.
 */
#include <string>
#include <vector>

#include "platform/kits/timing/scheduler.h"
#include "platform/kits/timing/timer.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class TimingTest : public test::WorldTest {
 protected:
  // A sixteenth is exact in binary, so adding up frames brings no rounding error.
  TimingTest() { frameTime = 1.0 / 16; }

  Action<> Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  // Never finishes by itself, so a routine made from it stops when something else ends it.
  static Task<> EveryFrame(Action<> action) {
    for (;;) {
      action();
      co_await NextFrame();
    }
  }

  std::string Frames(int count) {
    while (count-- > 0) {
      notes += '|';
      Step();
    }
    return std::exchange(notes, {});
  }

  std::string notes;
};

TEST_F(TimingTest, RoutinesEndByTagByLayerOrWithTheirObject) {
  SceneObject& object = SceneObject::Create("Voice");
  Scheduler::Run(EveryFrame(Note('a')), {.tag = "one"});
  Scheduler::Run(EveryFrame(Note('b')), {.tag = "one", .layer = 7});
  Scheduler::Run(EveryFrame(Note('c')), {.layer = 7});
  Scheduler::Run(EveryFrame(Note('d')), {.layer = 0, .tiedTo = object, .delay = 0.1f});
  // The delay of 0.1 seconds is passed in the second frame, at 0.125, which is where d first
  // appears.
  EXPECT_EQ(Frames(2), "abc|abc|abcd");
  Scheduler::KillTagged("one");
  Scheduler::KillTagged("");
  EXPECT_EQ(Frames(1), "|cd");
  Scheduler::KillLayer(7);
  EXPECT_EQ(Frames(1), "|d");
  object.SetActive(false);
  // Tied to an inactive object, the routine does not even make its first, immediate run.
  Scheduler::Run(EveryFrame(Note('e')), {.tiedTo = object});
  EXPECT_EQ(Frames(1), "|");

  // The routine kills its own tag before Run has returned, and the handle must already know it.
  EXPECT_FALSE(
      Scheduler::Run(EveryFrame([] { Scheduler::KillTagged("self"); }), {.tag = "self"}).IsRunning());
}

TEST_F(TimingTest, ALoopedTimerKeepsItsRhythmUntilItsOwnerGoes) {
  SceneObject& owner = SceneObject::Create("Owner");
  const Timer timer = Timer::Register(1.5f / 16, Note('t'), {.isLooped = true, .owner = owner});
  // The timer is due after 1.5, 3, 4.5 and 6 frames, so it fires in frames 2, 3, 5 and 6.
  // Restarting from the frame in which it fired would lose the half frame and fire in 2, 4 and 6.
  EXPECT_EQ(Frames(6), "||t|t||t|t");
  DestroyImmediate(&owner);
  EXPECT_EQ(Frames(2), "||");
  EXPECT_TRUE(timer.IsDone());
}

TEST_F(TimingTest, RealTimeTimersReportProgressAndCanBeCancelledAtTheLastMoment) {
  Time::SetScale(0);
  std::vector<float> progress;
  Timer::Register(0.01f, Note('s'));
  Timer::Register(0.1f, Note('r'),
                  {.onUpdate = [&](float seconds) { progress.push_back(seconds); }, .useRealTime = true});
  Timer cancelled;
  // The update comes before completion, so cancelling there still suppresses c. The variable is
  // declared first because the callback refers to it.
  cancelled = Timer::Register(0, Note('c'), {.onUpdate = [&](float) { cancelled.Cancel(); }});
  EXPECT_EQ(Frames(3), "||r|");
  // The last progress value is capped at the duration, 0.1, although 0.125 seconds have passed.
  EXPECT_EQ(progress, (std::vector{0.0625f, 0.1f}));
}

}  // namespace
}  // namespace platform
