/*
 * Builds sequences from slides, waits and callbacks, moves them on by beats of 0.25 s and checks
 * the values and notes they leave. Appended tweens run one after another, while a run of joins
 * shares one group that acts as a single step. A test adds its steps first and then plays.
 */
#include "framework/tween/group_tween.h"
#include "framework/tween/simple_steps.h"
#include "tests/framework/tween/tween_test.h"

namespace Vandrel {
namespace {

using namespace platform;

class SequenceTest : public TweenTest {
 protected:
  const std::shared_ptr<ISequence> sequence = TweenManager::Sequence();
};

TEST_F(SequenceTest, JoinsFormAStepOfTheirOwn) {
  sequence->Append(Slide(a, 8));
  sequence->Join(Slide(b, 8));
  sequence->Join(Slide(c, 8, 0.5f));
  sequence->AppendCallback(Note("step"));
  sequence->Append(std::make_shared<WaitTween>(0.5f));
  sequence->OnComplete(Note("complete"))->Play();
  // Lengths add up even for joined tweens, 1 + 1 + 0.5 + 0.5 = 3. In the same way five beats give
  // 1 + 0.25 + 0.25 = 1.5 elapsed.
  EXPECT_EQ(sequence->GetDuration(), 3);

  Step(5);
  EXPECT_EQ(Vector3(a, b, c), Vector3(8, 2, 4));
  EXPECT_EQ(sequence->GetElapsed(), 1.5f);
  EXPECT_EQ(TweenManager::Instance()->GetAliveTweensCounts(), 7);
  EXPECT_EQ(TweenManager::Instance()->GetPlayingTweensCounts(), 4);
  Step(3);
  EXPECT_EQ(TakeNotes(), "step");
  Step(2);  // The callback step costs one of the three beats that remain.
  EXPECT_EQ(TakeNotes(), "");
  Step();
  EXPECT_EQ(TakeNotes(), "complete");
}

TEST_F(SequenceTest, CompleteFinishesEveryStepAndReplayUndoesThemBackwards) {
  sequence->Append(Slide(a, 8));
  sequence->AppendResetableCallback(Note("skipped"), Note("undo1"), false);
  sequence->JoinResetableCallback(Note("called"), Note("undo2"), true);
  sequence->Append(Slide(a, 2));
  sequence->Play();
  sequence->Complete();
  EXPECT_EQ(a, 2);
  // The second slide set out from 8, so it is undone before the first; the other order would leave
  // a at 8. An undo runs even for the callback that Complete() skipped.
  sequence->Replay();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(TakeNotes(), "called undo2 undo1");
}

TEST_F(SequenceTest, EaseReachesEveryStepButTimeScaleOnlyTheRunningOne) {
  sequence->Append(Slide(a, 16));
  sequence->Append(Slide(b, 16));
  sequence->SetEase(Ease::InQuad)->Play();
  sequence->SetTimeScale(2);
  Step(3);
  // At scale 2 a needs two beats. b then gets one beat at scale 1, 16 * 0.25 * 0.25 = 1, where
  // scale 2 would give 4.
  EXPECT_EQ(Vector2(a, b), Vector2(16, 1));
}

TEST_F(SequenceTest, GotoMovesStepsWhenTheyStartAndGroupsByFraction) {
  sequence->Append(Slide(a, 8));
  sequence->Join(Slide(b, 8));
  sequence->Join(Slide(c, 8, 2));
  sequence->Play();
  sequence->Goto(2.5f);  // Half of the group's three seconds.
  Step(2);
  // One beat ends a and starts the group at its half, b at 0.5 of 1 s and c at 1 of 2 s; the
  // second beat adds 0.25 s to each.
  EXPECT_EQ(Vector3(a, b, c), Vector3(8, 6, 5));
}

TEST_F(SequenceTest, RefusedTweensStayFree) {
  const TweenPtr nested = Slide(a, 8), late = Slide(b, 8);
  sequence->Join(nested);
  nested->Play();
  EXPECT_FALSE(nested->IsPlaying());

  sequence->Play();
  sequence->Join(late);  // The open group is playing.
  late->Play();
  EXPECT_TRUE(late->IsPlaying());

  const auto group = std::make_shared<GroupTween>();
  sequence->Kill();
  // A killed sequence still owns its tweens.
  EXPECT_FALSE(group->Add(nested));
  EXPECT_TRUE(group->Add(sequence));
  sequence->Append(group);  // It would hold itself.
  EXPECT_EQ(group->GetTweensCount(), 4);

  EXPECT_THROW(sequence->Append(nullptr), ArgumentNullError);
  EXPECT_THROW(std::make_shared<WaitTween>(1)->Delay(1), NotImplementedError);
}

TEST_F(SequenceTest, AStepMayEndOrRestartItsContainer) {
  const struct {
    void (ITween::*operation)();
    Vector3 values;  // One beat later.
    bool playing;
  } rows[] = {{&ITween::Kill, {2, 8, 0}, false},
              {&ITween::Complete, {8, 8, 8}, false},
              {&ITween::Replay, {2, 4, 0}, true}};
  for (const auto& row : rows) {
    a = b = c = 0;
    const auto outer = TweenManager::Sequence();
    outer->Join(Slide(a, 8));
    // Beat 2 ends b before a is advanced, so a kill leaves a at 2 and not at 4. The references
    // held here end with the pass, and the Kill() below stops a replayed run from using them
    // later.
    outer->Join(Slide(b, 8, 0.5f)->OnComplete([&] { (*outer.*row.operation)(); }));
    outer->Append(Slide(c, 8));
    outer->Play();
    Step(3);
    EXPECT_EQ(Vector3(a, b, c), row.values);
    EXPECT_EQ(outer->IsPlaying(), row.playing);
    outer->Kill();
  }
}

}  // namespace
}  // namespace Vandrel
