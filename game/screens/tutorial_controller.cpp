/*
 * Loops a hand through a demonstration: slide out, grow, slide back, shrink, and again. Each step
 * starts the next from its completion callback, so the loop has no central timer and ends when a
 * callback does not come or SlideBack finds no start marker. With the default settings a cycle
 * takes about 2.95 seconds: 0.5 delay, 1 out, 0.5 growing, 0.5 back, 0.15 delay and 0.3 shrinking.
 */
#include "game/screens/tutorial_controller.h"

#include "game/gameplay/observer.h"
#include "platform/core/registry.h"

namespace game {

using namespace platform;

void TutorialController::Describe(TypeBuilder<TutorialController>& type) {
  type.Field("startPosition", &TutorialController::startPosition)
      .Field("hand", &TutorialController::hand)
      .Field("moveToEndDur", &TutorialController::moveToEndDur)
      .Field("moveToStartDur", &TutorialController::moveToStartDur)
      .Field("handScaleAmount", &TutorialController::handScaleAmount)
      .Field("easeMoveToEnd", &TutorialController::easeMoveToEnd)
      .Field("easeScale", &TutorialController::easeScale)
      .Field("easeMoveToStart", &TutorialController::easeMoveToStart);
}

void TutorialController::OnEnable() {
  Observer::OnTaskComplete += {this, &TutorialController::TaskCompleted};
}

void TutorialController::OnDisable() {
  Observer::OnTaskComplete -= {this, &TutorialController::TaskCompleted};
}

void TutorialController::OnStart() {
  hand->SetPosition(startPosition->Position());
  // Computed once, so moving the start marker later changes where the hand returns to but not
  // where it slides out to.
  endPosition = startPosition->Position() + Vector3::Right() * 2;
  MoveSprite();
}

void TutorialController::MoveSprite() {
  tutTween = tween::Move(hand, endPosition, moveToEndDur)
                 .SetDelay(0.5f)
                 .SetEase(easeMoveToEnd)
                 .OnComplete({this, &TutorialController::Lift});
}

void TutorialController::Lift() {
  Grow(handScaleAmount, 0.5f).OnComplete({this, &TutorialController::SlideBack});
}

void TutorialController::SlideBack() {
  // Without a start marker there is nowhere to return to, and the loop stops here.
  if (!startPosition) return;
  tween::Move(hand, startPosition->Position(), moveToStartDur)
      .SetEase(easeMoveToStart)
      .OnComplete({this, &TutorialController::PressDown});
}

void TutorialController::PressDown() {
  // The negative amount cancels what Lift added, so the size does not drift from cycle to cycle.
  Grow(-handScaleAmount, 0.3f).SetDelay(0.15f).OnComplete({this, &TutorialController::MoveSprite});
}

tween::Tween TutorialController::Grow(float amount, float seconds) const {
  // Relative scaling adds to the current size: with 0.15, a scale of 1 grows to 1.15 and later
  // returns to 1.
  return tween::Scale(hand, Vector3::One() * amount, seconds).SetRelative().SetEase(easeScale);
}

void TutorialController::TaskCompleted() {
  // Empty until OnStart has begun the first slide.
  if (!tutTween) return;
  tutTween->Kill();
  hand->GetObject().SetActive(false);
}

}  // namespace game
