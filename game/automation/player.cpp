/*
 * Drives the game by queuing finger events and then running a frame that can take them in. Every
 * frame goes through Step, which also advances the clock behind the wobble. Presses and drags
 * remember the point aimed at, and the next drag starts there, so a Press should come before
 * DragTo and a Release after it.
 */
#include "game/automation/player.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/scene/frame_loop.h"

namespace game {
namespace {

using namespace platform;

constexpr double kPauseBeforeRelease = 0.15;

// Runs between -1 and 1. It is not a sine, whose last bit differs from one machine to the next.
float Zigzag(double turns) { return static_cast<float>(4 * std::abs(turns - std::floor(turns) - 0.5) - 1); }

}  // namespace

Vector2 Player::ToScreen(Vector3 point) { return Vector2(Deref(Camera::Main()).WorldToScreenPoint(point)); }

void Player::Aim(Vector3 point) {
  aim_ = point;
  // Only the finger strays; `aim_` stays exact, so wobble doesn't add up from one drag to the
  // next. The differing rates keep x and z out of step.
  finger_ = ToScreen(point + Vector3(Zigzag(clock_ * 3.1), 0, Zigzag(clock_ * 4.3)) * wobble);
}

void Player::Move(Vector3 from, Vector3 to, double seconds) {
  Press(from);
  DragTo(to);
  Wait(kPauseBeforeRelease);
  Release();
  Wait(seconds);
}

void Player::Press(Vector3 point) {
  Aim(point);
  Input::QueueFingerDown(contact, finger_);
  Step();
}

void Player::DragTo(Vector3 point) {
  const Vector3 from = aim_;
  // Rounded up, so the drag is no faster than `speed`: 1.1 units at speed 10 and 60 frames a
  // second are 6.6, hence 7 frames. At least one frame avoids dividing by zero when the finger is
  // already there.
  const int frames = std::max(1, SaturatingCast(std::ceil((point - from).Magnitude() / (speed * frameTime))));
  for (int frame = 1; frame <= frames; frame++) {
    Aim(Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
    Input::QueueFingerMove(contact, finger_);
    Step();
  }
}

void Player::Release() {
  Input::QueueFingerUp(contact, finger_);
  Step();
}

void Player::Step() {
  FrameLoop::RunFrame(frameTime);
  clock_ += frameTime;
  // Listeners run once the frame is over and the clock has moved on.
  afterFrame();
}

void Player::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Player::WaitUntil(const Delegate<bool()>& condition, double seconds) {
  // Starting at half a frame rounds to the nearest whole frame and absorbs small floating-point
  // errors: 0.15 seconds at 1/60 are 9 frames. The condition is tested before the time, so one
  // that already holds runs no frame, and one met by the last frame still counts.
  for (double waited = frameTime / 2; !condition(); waited += frameTime) {
    if (waited > seconds) return false;
    Step();
  }
  return true;
}

}  // namespace game
