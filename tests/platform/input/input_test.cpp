/*
 * Drives touch, key and text input through Input's queue and checks what the game sees frame by
 * frame. The tests queue raw events, step the world, and compare the fingers of that frame written
 * as a short string. Several rely on the queue spreading one contact's events over later frames,
 * so a test steps on until the string is empty.
 */
#include "platform/input/input.h"

#include <gmock/gmock.h>

#include "platform/core/format.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class InputTest : public test::WorldTest {
 protected:
  // One frame, and its fingers as "index:state@x".
  std::string Frame() {
    Step();
    std::string fingers;
    for (const Finger* f : Input::Fingers()) {
      // The order of these checks matters: a finger that both began and ended would show as down,
      // and a cancelled one that also counts as ended shows as canceled.
      const char* state = f->began ? "down" : f->canceled ? "canceled" : f->ended ? "up" : "held";
      fingers += Format("{0}{1}:{2}@{3}", fingers.empty() ? "" : " ", f->index, state, f->position.x);
    }
    return fingers;
  }
};

TEST_F(InputTest, TwoTapsWithinOneFrameAreSeenInFull) {
  for (const float x : {10.0f, 50.0f}) {
    Input::QueueFingerDown(kMouseContact, {x, 0});
    Input::QueueFingerMove(kMouseContact, {x + 1, 0});
    Input::QueueFingerUp(kMouseContact, {x + 2, 0});
  }
  // Each down and up gets a frame of its own, so two taps take four frames. The moves to 11 and 51
  // are never seen, because the up of the same frame overrides them.
  for (const char* expected : {"0:down@10", "0:up@12", "0:down@50", "0:up@52", ""})
    EXPECT_EQ(Frame(), expected);
}

TEST_F(InputTest, AFingerTakesTheLowestFreeIndex) {
  Input::QueueFingerDown(7, {1, 0});
  Input::QueueFingerDown(8, {2, 0});
  EXPECT_EQ(Frame(), "0:down@1 1:down@2");
  Input::QueueFingerUp(7, {1, 0});
  Input::QueueFingerDown(9, {3, 0});
  EXPECT_EQ(Frame(), "0:up@1 1:held@2");
  // Index 0 was still held by the lifting finger a frame ago, so contact 9 had to wait for it. The
  // newer finger is listed last although its index is lower.
  EXPECT_EQ(Frame(), "1:held@2 0:down@3");
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
  Input::SetMultiTouchEnabled(false);
  Input::QueueFingerDown(7, {1, 0});
  Input::QueueFingerDown(8, {2, 0});
  EXPECT_EQ(Frame(), "0:down@1");
  Input::QueueFingerUp(7, {1, 0});
  EXPECT_EQ(Frame(), "0:up@1");
  Input::QueueFingerMove(8, {3, 0});
  Input::QueueFingerUp(8, {3, 0});
  EXPECT_EQ(Frame(), "");
}

TEST_F(InputTest, LosingFocusOrALiftCancelsTheFinger) {
  Input::QueueFingerDown(7, {1, 0});
  // A second down without an up means the lift was lost. The old touch must end as cancelled
  // before the new one starts.
  Input::QueueFingerDown(7, {2, 0});
  for (const char* expected : {"0:down@1", "0:canceled@1", "0:down@2"}) EXPECT_EQ(Frame(), expected);
  Application::SetFocused(false);
  EXPECT_EQ(Frame(), "0:canceled@2");
  EXPECT_EQ(Frame(), "");
}

TEST_F(InputTest, FingerEventsAreRaisedOnlyWhileEnhancedTouchIsOn) {
  std::string seen;
  Input::OnFingerDown() += [&](const Finger&) { seen += 'd'; };
  Input::OnFingerMove() += [&](const Finger&) { seen += 'm'; };
  Input::OnFingerUp() += [&](const Finger&) { seen += 'u'; };
  for (const auto switchOver : {Input::EnableEnhancedTouch, Input::DisableEnhancedTouch}) {
    switchOver();
    Input::QueueFingerDown(1, {0, 0});
    // A move to the same place raises no event, so a single m is expected.
    Input::QueueFingerMove(1, {0, 0});
    Input::QueueFingerMove(1, {5, 0});
    Input::QueueFingerUp(1, {5, 0});
    Frame();
    Frame();
    // The string is not cleared between passes: the second pass, with enhanced touch off, must add
    // nothing.
    EXPECT_EQ(seen, "dmu");
  }
}

TEST_F(InputTest, KeysAndTextHoldForOneFrameInTheOrderTyped) {
  Input::QueueText("ab");
  Input::QueueKey(Key::Backspace);
  Input::QueueText("c");
  Input::QueueKey(Key::Back);
  EXPECT_FALSE(Input::KeyWentDown(Key::Back));
  Step();
  EXPECT_TRUE(Input::KeyWentDown(Key::Back));
  EXPECT_FALSE(Input::KeyWentDown(Key::Enter));
  // Backspace joins the typed text as \b, in its place between the letters, while Back leaves no
  // character.
  EXPECT_EQ(Input::Typed(), "ab\bc");
  Step();
  EXPECT_FALSE(Input::KeyWentDown(Key::Back));
  EXPECT_EQ(Input::Typed(), "");
}

}  // namespace
}  // namespace platform
