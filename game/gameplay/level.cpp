/*
 * Measures how fast a finger crosses the board, announces the move budget and runs the countdown.
 * Results leave through Observer, apart from the timer's own start and complete actions. Level
 * keeps the last touch point between finger events and compares each update with it. LevelTimer
 * lowers levelTime on each step while its flag is set, and sends the formatted time as it goes.
 */
#include "game/gameplay/level.h"

#include "game/gameplay/observer.h"
#include "platform/core/format.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace game {

namespace {
// At 60 frames a second this is a step of 1.25 units in one frame.
constexpr float kTooFast = 75;  // World units a second.
}

void Level::Describe(TypeBuilder<Level>& type) {
  type.Field("levelReward", &Level::levelReward).Field("slotType", &Level::slotType);
}

void Level::OnCreate() {
  camMain = Camera::Main();
  ropes = GetComponentsInChildren<rope::RopeActor>();
}

void Level::OnEnable() {
  touch::OnFingerDown() += {this, &Level::HandleFingerDown};
  touch::OnFingerUp() += {this, &Level::HandleFingerUp};
  touch::OnFingerUpdate() += {this, &Level::HandleFingerUpdate};
}

void Level::OnDisable() {
  touch::OnFingerDown() -= {this, &Level::HandleFingerDown};
  touch::OnFingerUp() -= {this, &Level::HandleFingerUp};
  touch::OnFingerUpdate() -= {this, &Level::HandleFingerUpdate};
}

Vector3 Level::PointOnBoard(const touch::TouchFinger& finger) const {
  return finger.WorldPosition(camMain->GetTransform().Position().y);
}

void Level::HandleFingerDown(const touch::TouchFinger& finger) {
  // Without a fresh start point, the first update would measure from where the last finger left
  // off, and a far tap would pass for a fast drag.
  _previousTouch = PointOnBoard(finger);
  isFingerDown = true;
}

void Level::HandleFingerUp(const touch::TouchFinger&) { isFingerDown = false; }

void Level::HandleFingerUpdate(const touch::TouchFinger& finger) {
  if (!isFingerDown || finger.index == touch::TouchFinger::kHoverIndex) return;
  const Vector3 point = PointOnBoard(finger);
  // A step of 1.5 units in 0.02 seconds gives 75, which already counts as too fast.
  fingerVelocity = Distance(point, _previousTouch) / Time::Delta();
  _previousTouch = point;
  if (fingerVelocity >= kTooFast) Observer::InvokeRopeMovementReset();
}

void LevelMoves::Describe(TypeBuilder<LevelMoves>& type) { type.Field("moves", &LevelMoves::moves); }

// Sent even when it is 0, so that LevelController drops the budget of the level before.
void LevelMoves::OnStart() { Observer::InvokeLevelMoves(moves); }

void LevelData::Describe(TypeBuilder<LevelData>& type) {
  type.Field("levelReward", &LevelData::levelReward).Field("slotType", &LevelData::slotType);
}

void LevelTimer::Describe(TypeBuilder<LevelTimer>& type) {
  type.Field("levelTime", &LevelTimer::levelTime)
      .Field("timerIsRunning", &LevelTimer::timerIsRunning)
      .Method("StartTimer", &LevelTimer::StartTimer)
      .Method("StopTimer", &LevelTimer::StopTimer);
}

void LevelTimer::OnEnable() {
  Observer::OnMoveUsed += {this, &LevelTimer::LevelStarted};
  StartRoutine(*this, OneFrameDelay());
}

void LevelTimer::OnDisable() { Observer::OnMoveUsed -= {this, &LevelTimer::LevelStarted}; }

Task<> LevelTimer::OneFrameDelay() {
  co_await NextFrame();
  Log::Message(">>>> LevelTimer OneFrameDelay");
  Announce();
}

void LevelTimer::Announce() { Observer::InvokeLevelTimerTick(ConvertTimeToMinturesSeconds(levelTime)); }

void LevelTimer::SetTime(float time, bool start) {
  levelTime = time;
  // Comes before the start, so the new time shows even if the timer stays stopped. Passing false
  // does not stop a running timer.
  Announce();
  if (start) StartTimer();
}

void LevelTimer::StartTimer() {
  timerIsRunning = true;
  timerStart();
}

void LevelTimer::OnStep() {
  if (!timerIsRunning) return;
  if (levelTime > 0) {
    levelTime -= Time::Delta();
    Announce();
  } else {
    // Cleared before the action is raised, so a listener may start the timer again and have it
    // stay running.
    timerIsRunning = false;
    timerComplete();
  }
}

// 125 gives minutes 2 and seconds 5, hence "02:05". Both fields are overwritten by each call.
std::string LevelTimer::ConvertTimeToMinturesSeconds(float time) {
  const int whole = SaturatingCast(time);
  minutes = static_cast<float>(whole / 60);
  seconds = static_cast<float>(whole % 60);
  return Format("{0:00}:{1:00}", minutes, seconds);
}

}  // namespace game
