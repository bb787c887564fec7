/*
 * Checks tweens, sequences and delayed calls by stepping the world and comparing the target's
 * transform with worked-out values. Callbacks append letters to a string, which shows both which
 * of them ran and in what order. The fixture speeds game time up fourfold, which separates what
 * follows game time from what ignores it.
 */
#include "platform/kits/tween/tween.h"

#include <algorithm>
#include <string>

#include "tests/support/world_test.h"

namespace platform::tween {
namespace {

class TweenKitTest : public test::WorldTest {
 protected:
  // A frame lasts a quarter of a second of game time.
  void SetUp() override {
    WorldTest::SetUp();
    // A sixteenth of a second times a scale of 4 gives the quarter second, without rounding.
    frameTime = 1.0 / 16;
    Time::SetScale(4);
    object = SceneObject::Create("Target");
    transform = object->GetTransform();
  }

  Callback Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  Ref<SceneObject> object;
  Ref<Transform> transform;
  std::string notes;
};

TEST_F(TweenKitTest, ReadsItsStartAfterTheDelayAndEasesOut) {
  const Tween tween = Move(transform, {8, 0, 0}, 0.5f).SetRelative().SetDelay(0.5f);
  tween.OnStart(Note('s')).OnUpdate(Note('u')).OnComplete(Note('c')).OnKill(Note('k'));
  Step(1);
  // Moved while the delay is still running: the tween must start from here and not from where the
  // target stood when it was made.
  transform->SetPosition({1, 2, 3});
  Step(2);
  // Half of the duration has passed. The default easing has by then covered 1 - 0.5 * 0.5 = 0.75
  // of the way, and 1 + 8 * 0.75 = 7.
  EXPECT_EQ(transform->Position(), Vector3(7, 2, 3));
  Step(2);
  EXPECT_EQ(transform->Position(), Vector3(9, 2, 3));
  EXPECT_FALSE(tween.IsActive());
  // The tween is already over, so this must not add a second k.
  tween.Kill();
  EXPECT_EQ(notes, "suuuck");
}

TEST_F(TweenKitTest, AYoyoRunsBackAndRewindRestoresTheStart) {
  const Tween pulse = Scale(transform, {5, 1, 1}, 1).SetEase(Ease::Linear).SetLoops(kEndless, LoopType::Yoyo);
  Step(5);
  // After 1.25 seconds the scale has gone from 1 to 5 and a quarter of the way back. At 2.25
  // seconds it is a quarter into the third run, at 2.
  EXPECT_EQ(transform->LocalScale().x, 4);
  Step(4);
  EXPECT_EQ(transform->LocalScale().x, 2);
  pulse.Rewind();
  pulse.Kill();
  Step(1);
  EXPECT_EQ(transform->LocalScale(), Vector3::One());
}

TEST_F(TweenKitTest, ASequencePassesLeftoverTimeOnAndCanBeCompleted) {
  const Sequence sequence = NewSequence()
                                .AppendInterval(0.125f)
                                .AppendCallback(Note('a'))
                                .Append(Jump(transform, {4, 0, 0}, 2, 1, 0.25f).OnComplete(Note('b')))
                                .Append(LocalMove(transform, Axis::Z, 6, 1))
                                .OnComplete(Note('c'));
  Step(1);
  // The interval uses half of the frame, and the other 0.125 seconds go to the jump. That is its
  // midpoint: halfway along x and at the full height of 2.
  EXPECT_EQ(transform->Position(), Vector3(2, 2, 0));
  // Completing finishes the jump and the last move at once, and calls the callbacks not yet
  // reached in their usual order.
  sequence.Complete();
  EXPECT_EQ(transform->Position(), Vector3(4, 0, 6));
  EXPECT_EQ(notes, "abc");
}

TEST_F(TweenKitTest, AStepThatKillsItsSequenceStopsTheRest) {
  Sequence sequence = NewSequence();
  // The move has no duration and would finish within this same frame if the kill did not stop the
  // sequence. The step is still told of its end, before the sequence is, and c is not called.
  sequence.AppendCallback([&] { sequence.Kill(); })
      .Append(Move(transform, Vector3::One(), 0).OnKill(Note('m')))
      .OnComplete(Note('c'))
      .OnKill(Note('k'));
  Step(2);
  EXPECT_EQ(notes, "mk");
  EXPECT_EQ(transform->Position(), Vector3::Zero());
}

TEST_F(TweenKitTest, ATweenMayCompleteItselfWhileUpdating) {
  float value = 0;
  const Tween tween = Float(0, 8, 10, [&](float now) { value = now; });
  // Completing from inside the update must neither recurse nor report completion twice.
  tween.OnUpdate([&] { tween.Complete(); }).OnComplete(Note('c'));
  Step();
  EXPECT_EQ(value, 8);
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenKitTest, ADestroyedTargetOrOwnerEndsItWithoutCallbacks) {
  Move(transform, Vector3::One(), 1).OnComplete(Note('a')).OnKill(Note('b'));
  NewSequence().Append(LocalRotate(transform, {180, 0, 0}, 1)).AppendCallback(Note('c')).OnKill(Note('d'));
  // Delayed calls run on unscaled time, so this one is due in the fourth frame, after its owner
  // has been destroyed.
  DelayedCall(0.2f, Note('e')).SetOwner(object);
  Step(1);
  Destroy(object);
  Step(5);
  EXPECT_EQ(notes, "");
}

TEST_F(TweenKitTest, DelayedCallsIgnoreTheTimeScaleAndOutliveAFailingCallback) {
  Time::SetScale(0);
  NewSequence().AppendInterval(0.1f).OnComplete(Note('a'));
  DelayedCall(0.1f, [] { throw InvalidOperationError("broken callback"); }).OnComplete(Note('b'));
  Step(2);
  // The sequence follows game time, which stands still, so a is missing. The delayed call still
  // completes after its callback throws, and the error is logged.
  EXPECT_EQ(notes, "b");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(TweenKitTest, ShakeAndPunchStayWithinTheirStrengthAndEndAtRest) {
  const Quaternion rest = Quaternion::Euler(0, 0, 40);
  transform->SetLocalRotation(rest);
  ShakeRotation(transform, 1, 10);
  PunchScale(transform, {0.5f, 0, 0}, 1, 0, 0);
  // Each frame is now 0.01 seconds of game time, fine enough to catch the peaks. The 101 frames
  // run just past the one-second duration.
  frameTime = 0.0025;
  float widest = 0, largest = 0;
  for (int frame = 0; frame < 101; ++frame) {
    Step();
    widest = std::max(widest, Angle(transform->LocalRotation(), rest));
    largest = std::max(largest, transform->LocalScale().x);
  }
  EXPECT_NEAR(widest, 10, 0.6);
  EXPECT_NEAR(largest, 1.5, 0.01);
  EXPECT_NEAR(Angle(transform->LocalRotation(), rest), 0, 0.1);
  EXPECT_EQ(transform->LocalScale(), Vector3::One());
}

}  // namespace
}  // namespace platform::tween
