/*
 * Drives single tweens through their life cycle beat by beat and compares the values they write
 * and the order in which their callbacks note themselves. Slide() ties a tween to a float, Noted()
 * hangs words on the callbacks, and Step() lets the hub move playing tweens on. TakeNotes()
 * empties the record, so an expectation covers only what ran since the last one.
 */
#include "tests/framework/tween/tween_test.h"

#include <functional>
#include <vector>

#include "framework/runtime/runtime.h"
#include "framework/tween/group_tween.h"
#include "framework/tween/interpolation_tween.h"
#include "framework/tween/tween_synchronizer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace Vandrel {
namespace {

using namespace platform;

TEST_F(TweenTest, CallbacksFollowTheLifeCycle) {
  // One loop means two runs. A loop passes through reset, kill and a new start, and complete comes
  // only after the last run.
  const TweenPtr tween = Noted(Slide(a, 8))->SetLoops(1);
  tween->Kill();
  tween->Play();
  tween->Play();
  EXPECT_EQ(TakeNotes(), "start late");
  Step(4);
  EXPECT_EQ(TakeNotes(), "reset kill end start late loop");
  Step(4);
  EXPECT_EQ(TakeNotes(), "complete end");
  EXPECT_EQ(a, 8);

  tween->Replay();
  Step();
  tween->Kill();
  EXPECT_EQ(TakeNotes(), "reset start late kill end");
  EXPECT_EQ(a, 2);
  // A killed tween reports itself completed with progress 1, even though a stopped at 2.
  EXPECT_TRUE(tween->IsCompleted());
  EXPECT_EQ(tween->GetNormalizedProgress(), 1);

  tween->Reset(true);
  // Complete() first starts a tween that is not playing, and called from outside it runs no loop.
  tween->Complete();
  EXPECT_EQ(TakeNotes(), "reset start late complete end");
  EXPECT_EQ(a, 8);

  Noted(Slide(b, 3, -1))->Play();
  EXPECT_EQ(TakeNotes(), "start complete end late");
  EXPECT_EQ(b, 3);
}

TEST_F(TweenTest, ResetModesDecideWhereALoopGoes) {
  Slide(a, 8)->SetLoops(-5, ResetMode::InitialValues)->Play();
  Slide(b, 8)->SetLoops(2, ResetMode::IncrementalValues)->Play();
  Slide(c, 8)->SetLoops(2, ResetMode::CurrentValues)->Play();
  Step(9);
  // Beat 9 is the first quarter of the third run. a starts over from 0 and gets 2, b sets out from
  // 16 and gets 18, and c runs from 8 to 8.
  EXPECT_EQ(Vector3(a, b, c), Vector3(2, 18, 8));
}

TEST_F(TweenTest, DelayPauseAndGoto) {
  const TweenPtr tween = Slide(a, 8)->Delay(0.6f);
  tween->Play();
  a = 100;  // The start value has been read.
  Step(2);
  EXPECT_EQ(a, 100);
  Step();
  // The beat that ends the delay counts in full: a gets 8 * 0.25 = 2, not the 1.2 for the 0.15 s
  // past the delay.
  EXPECT_EQ(a, 2);

  tween->Pause();
  Step(2);
  tween->Play();
  Step(3);
  // Resuming waits out the delay again, so of these three beats only the last moves a, from 2 to
  // 4.
  EXPECT_EQ(a, 4);

  tween->Goto(0);
  EXPECT_EQ(a, 4);
  Step();
  EXPECT_EQ(a, 2);
}

TEST_F(TweenTest, TimeScalesMultiply) {
  Time::SetScale(0.5f);
  TweenManager::SetTimeScale(2);
  Slide(a, 16)->Play();
  Slide(b, 16)->SetTimeScale(3, TimeMode::Normal)->Play();
  Slide(c, 16)->SetEase(Interpolator{Ease::Accelerate, 1})->Play();  // The strength does not reach a tween.
  Step();
  // A beat is 1/16 s before scaling. By default a tween ignores the scale of Time, so a gets 16 *
  // 2 / 16 = 2. Normal mode takes it in, so b gets 16 * 0.5 * 2 * 3 / 16 = 3. c squares its
  // progress, 16 * 0.125 * 0.125 = 0.25.
  EXPECT_EQ(Vector3(a, b, c), Vector3(2, 3, 0.25f));
  EXPECT_THROW(Slide(a, 1)->SetEase(Interpolator{Ease::CustomCurve}), ArgumentNullError);
}

TEST_F(TweenTest, EachUpdateModeAdvancesInItsOwnBeat) {
  Step();
  const char* names[] = {"frame", "late", "fixed", "physics", "end"};
  float values[kUpdateModeCount] = {};
  for (int mode = 0; mode < kUpdateModeCount; ++mode) {
    // The tweens are shorter than a beat and end on their first one, so the notes show the order
    // of the beats, which is not that of the enum.
    Slide(values[mode], 1, 0.001f)->SetUpdateMode(UpdateMode{mode})->OnComplete(Note(names[mode]))->Play();
  }
  Step();
  EXPECT_EQ(TakeNotes(), "fixed physics frame late end");
}

TEST_F(TweenTest, ArrayFormTakesTheIndicesThatAllListsHave) {
  const FloatTweener::Getter zero = [] { return 0.0f; }, four = [] { return 4.0f; };
  const TweenPtr tween =
      Tween::To(std::vector{zero, four, zero}, {[this](float v) { a = v; }, [this](float v) { b = v; }},
                {four, zero, four}, 1);
  tween->Play();
  Step();
  // Only two setters are given, so the third getter and end value go unused. The duration counts
  // both tweeners, 1 + 1 = 2.
  EXPECT_EQ(Vector2(a, b), Vector2(1, 3));
  EXPECT_EQ(tween->GetDuration(), 2);

  const auto other = std::make_shared<InterpolationTween>();
  const auto tweener = std::make_shared<FloatTweener>(zero, nullptr, four, 1);
  other->Add(tweener);
  EXPECT_THROW(other->Add(tweener), ArgumentNullError);
  EXPECT_THROW(other->Add(nullptr), ArgumentNullError);
  EXPECT_THROW(other->Complete(), NullReferenceError);
}

TEST_F(TweenTest, LoopsThatTakeNoTimeComeToAnEnd) {
  // Kinds whose every run ends within its own start.
  const auto kinds = [this] {
    return std::vector<TweenPtr>{TweenManager::Sequence(), std::make_shared<GroupTween>(), Slide(a, 1, 0)};
  };
  for (const TweenPtr& tween : kinds()) {
    // Endless runs without length would never let Play() return, so such a tween completes
    // instead.
    tween->SetLoops(-1)->OnComplete(Note("complete"))->Play();
    EXPECT_EQ(TakeNotes(), "complete");
  }
  // A counted tween runs every loop it was given, however many.
  for (const int loops : {300, 100'000}) {
    for (const TweenPtr& tween : kinds()) {
      int looped = 0;
      tween->SetLoops(loops)->OnLoop([&looped] { ++looped; })->OnComplete(Note("complete"))->Play();
      EXPECT_EQ(looped, loops);
      EXPECT_EQ(TakeNotes(), "complete");
    }
  }

  const TweenPtr endless = Slide(b, 8)->SetLoops(-1);
  endless->OnLoop([&] { endless->Complete(); })->Play();
  Step(4);
  EXPECT_TRUE(endless->IsCompleted());
  EXPECT_EQ(b, 8);
}

// Each loop of a run that ends within its start begins inside that start: its late start and loop callbacks
// wait for the starts it holds, and a handler reads the state that all the runs left.
TEST_F(TweenTest, LoopsBegunWithinAStartCallBackAsTheNestedStartsReturn) {
  const auto empty = [] { return TweenManager::Sequence(); };
  const auto instant = [this] { return Slide(a, 1, 0); };
  struct Case {
    std::function<TweenPtr()> make;
    int loops;
    const char* latestart;  // What the late-start handler does: note, kill or swap for another handler.
    const char* notes;
  };
  const Case cases[] = {
      {empty, 1, "note", "start reset kill end start complete end late loop late"},
      {instant, 2, "note",
       "start reset kill end start reset kill end start complete end late loop late loop late"},
      {instant, 2, "kill",
       "start reset kill end start reset kill end start complete end late loop late loop late"},
      {instant, 2, "swap",
       "start reset kill end start reset kill end start complete end late LOOP LATE LOOP LATE"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.notes);
    const TweenPtr tween = Noted(test.make())->SetLoops(test.loops);
    const std::string action = test.latestart;
    // This replaces the handler from Noted(), so it has to note "late" itself. A kill here finds a
    // tween that has already ended and adds no notes, while swapped handlers serve the callbacks
    // still waiting.
    tween->OnStartLate([&, action] {
      Note("late")();
      if (action == "kill") tween->Kill();
      if (action == "swap") tween->OnStartLate(Note("LATE"))->OnLoop(Note("LOOP"));
    });
    tween->Play();
    EXPECT_EQ(TakeNotes(), test.notes);
    EXPECT_TRUE(tween->IsCompleted());
  }
}

// With loops left, Complete() from the tween's own callback begins the next loop and completes it at once.
TEST_F(TweenTest, CompletingFromItsOwnCallbackRunsTheNewLoopFirst) {
  const TweenPtr fromLate = Noted(Slide(a, 8, 0.5f))->SetLoops(2);
  fromLate->OnStartLate([&, done = false]() mutable {
    Note("late")();
    // The nested loop calls this handler again, and the flag keeps it from completing a second
    // time. One Complete() ends the tween although another loop is left.
    if (!std::exchange(done, true)) fromLate->Complete();
  });
  fromLate->Play();
  EXPECT_EQ(TakeNotes(), "start late reset kill end start late loop complete end");
  EXPECT_EQ(a, 8);

  const TweenPtr fromLoop = Noted(Slide(b, 8, 0.5f))->SetLoops(2);
  fromLoop->OnLoop([&, done = false]() mutable {
    Note("loop")();
    if (!std::exchange(done, true)) fromLoop->Complete();
  });
  fromLoop->Play();
  EXPECT_EQ(TakeNotes(), "start late");
  Step(2);
  EXPECT_EQ(TakeNotes(), "reset kill end start late loop reset kill end start late loop complete end");
  EXPECT_EQ(b, 8);
  EXPECT_TRUE(fromLoop->IsCompleted());
}

TEST_F(TweenTest, TweensPlayedDuringABeatAdvanceFromTheNext) {
  const TweenPtr first = Slide(a, 8, 0.5f);
  first->Play();
  Slide(b, 1, 0.5f)
      ->OnComplete([&] {
        first->Replay();  // It has already been marked for dropping.
        Slide(c, 8)->Play();
      })
      ->Play();
  Step(2);
  // Both were started during beat 2 by the callback, so they first move in beat 3.
  EXPECT_EQ(Vector2(a, c), Vector2(0, 0));
  Step();
  EXPECT_EQ(Vector2(a, c), Vector2(4, 2));

  Step(3);
  EXPECT_EQ(TweenManager::Instance()->GetAliveTweensCounts(), 0);
  EXPECT_EQ(first.use_count(), 1);
}

TEST_F(TweenTest, ADestroyedManagerStopsEverythingForGood) {
  Slide(a, 1, kFrame)->OnComplete([] { DestroyImmediate(&TweenManager::Instance()->GetObject()); })->Play();
  Slide(b, 8)->Play();
  Step(2);
  EXPECT_TRUE(TweenManager::IsDestroyed());
  Noted(Slide(c, 8))->Play();
  // The manager goes in the middle of its update, and b gets no share even of that beat.
  EXPECT_EQ(b, 0);
  EXPECT_EQ(TakeNotes(), "");
}

// Taking both by value keeps them in the coroutine's frame across the wait; references to the
// caller's temporaries would dangle.
Task<> Then(Task<> wait, TweenCallback callback) {
  co_await wait;
  callback();
}

TEST_F(TweenTest, AwaitingEndsWithTheTweenAndCancellingKillsIt) {
  const TweenPtr tween = Slide(a, 8, 0.5f)->OnKill(Note("kill"));
  EXPECT_TRUE(tween->AwaitCompleteOrKill().IsDone());

  const CancellationSource source;
  tween->Play();
  Runtime::RunCoroutine(Then(tween->AwaitCompleteOrKill(source.Token()), Note("awaited")));
  Step();
  EXPECT_EQ(TakeNotes(), "");
  Step();
  EXPECT_EQ(TakeNotes(), "awaited");

  tween->Replay();
  // This run has no wait of its own, but the token given to the earlier one still kills the tween.
  source.Cancel();
  EXPECT_EQ(TakeNotes(), "kill");

  tween->Replay();
  EXPECT_TRUE(tween->AwaitCompleteOrKill(source.Token()).IsDone());
  EXPECT_EQ(TakeNotes(), "kill");
  EXPECT_EQ(std::dynamic_pointer_cast<Tween>(tween)->OnCompleteOrKillCallback.Count(), 0);
}

TEST_F(TweenTest, SynchronizedTweensJumpToAPlayingMemberOfTheirKey) {
  using namespace TweenSynchronizer;
  const TweenPtr primary = SyncWithPrimary(Slide(a, 8));
  primary->Play();
  const TweenPtr follower = SyncWithPrimary(Slide(b, 8));
  const TweenPtr longer = SyncWithPrimary(Slide(c, 8, 2));
  Step(2);
  follower->Play();
  longer->Play();
  // The default key goes with the duration, so follower joins primary at 0.5 s while longer, at 2
  // s, starts alone.
  EXPECT_EQ(follower->GetElapsed(), 0.5f);
  EXPECT_EQ(longer->GetElapsed(), 0);

  follower->Replay();  // The jump was for one start only.
  EXPECT_EQ(follower->GetElapsed(), 0);
  SyncAgain(longer, "duration_1");
  // The jump copies seconds and not the fraction: longer stands at 0.5 of its 2 s.
  EXPECT_EQ(longer->GetElapsed(), 0.5f);

  Unregister(primary);
  SyncAgain(longer, "duration_1");
  EXPECT_EQ(longer->GetElapsed(), 0);

  longer->Kill();
  Unregister(longer, "any key");
  UnregisterAll(primary);
  Step(5);
  // One count each: the hub and the synchronizer hold neither tween any more.
  EXPECT_EQ(longer.use_count() + follower.use_count(), 2);
  EXPECT_THROW(SyncWithPrimary(nullptr), ArgumentNullError);
}

}  // namespace
}  // namespace Vandrel
