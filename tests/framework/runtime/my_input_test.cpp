/*
 * Queues a finger going down, moving and lifting, one step for each, and checks that the static
 * touch events are raised once per phase while the MyInput component is enabled and not while it
 * is disabled.
 */
#include "framework/runtime/my_input.h"

#include <gmock/gmock.h>

#include "framework/register.h"
#include "platform/core/format.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;

struct TouchRelayTest : test::WorldTest {
  TouchRelayTest() {
    RegisterFramework();
    options.runStartupHooks = true;
  }
};

TEST_F(TouchRelayTest, PassesOnEachFingerOnceWhileEnabled) {
  std::vector<std::string> heard;
  const auto note = [&](const char* what) {
    return
        [&heard, what](const Finger& finger) { heard.push_back(Format("{0} {1}", what, finger.position.x)); };
  };
  MyInput::FingerDownEvent += note("down");
  MyInput::FingerMoveEvent += note("move");
  MyInput::FingerUpEvent += note("up");
  const auto swipe = [&](float x) {
    Input::QueueFingerDown(7, {x, 0});
    Step();
    Input::QueueFingerMove(7, {x + 1, 0});
    Step();
    Input::QueueFingerUp(7, {x + 1, 0});
    Step();
  };

  swipe(10);
  FindObjectOfType<MyInput>()->SetEnabled(false);
  swipe(20);
  // Enabling again must connect the relay just once; a doubled connection would note each phase of
  // the third swipe twice.
  FindObjectOfType<MyInput>()->SetEnabled(true);
  swipe(30);
  EXPECT_THAT(heard, testing::ElementsAre("down 10", "move 11", "up 11", "down 30", "move 31", "up 31"));
}

}  // namespace
}  // namespace Vandrel
