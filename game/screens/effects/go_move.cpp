/*
 * Each step moves the object toward the current point by at most speed times the step's duration.
 * On arrival the index goes one point on or back, wrapping at the ends when looping.
 */
#include "game/screens/effects/go_move.h"

#include "platform/core/registry.h"
#include "platform/scene/time.h"

namespace game {

using namespace platform;

void GoMove::Describe(TypeBuilder<GoMove>& type) {
  type.Field("movingObject", &GoMove::movingObject)
      .Field("points", &GoMove::points)
      .Field("speed", &GoMove::speed)
      .Field("moveOnAwake", &GoMove::moveOnAwake)
      .Field("loop", &GoMove::loop)
      .Field("_reverse", &GoMove::_reverse)
      .Method("StopMoving", &GoMove::StopMoving)
      .Method("ResumeMoving", &GoMove::ResumeMoving)
      .Method("ReverseMoving", &GoMove::ReverseMoving);
}

void GoMove::OnStart() {
  // The first target is this same point, so the first moving step arrives at once and picks the
  // next.
  movingObject->GetTransform().SetPosition(At(points, 0)->Position());
  if (!moveOnAwake) StopMoving();
}

void GoMove::ReverseMoving() {
  _reverse = !_reverse;
  // With four points, a target of 0 becomes 3 and 3 becomes 0. Any point between stays the target,
  // so the object reaches it before turning.
  if (_currentPoint == 0) {
    _currentPoint = LastPoint();
  } else if (_currentPoint == LastPoint()) {
    _currentPoint = 0;
  }
}

void GoMove::OnStep() {
  if (!_isMoving || _currentPoint < 0 || _currentPoint > LastPoint()) return;
  Transform& moved = movingObject->GetTransform();
  const Vector3 target = At(points, _currentPoint)->Position();
  const Vector3 next = MoveTowards(moved.Position(), target, speed * Time::Delta());
  moved.SetPosition(next);
  // The limit is on the squared distance: 1e-10 means 0.00001 units.
  if ((target - next).SqrMagnitude() >= 1e-10f) return;

  // Without looping, four points lead to index 4, or to -1 in reverse, and the check at the top
  // then ends the motion.
  _currentPoint += _reverse ? -1 : 1;
  if (loop && _currentPoint > LastPoint()) _currentPoint = 0;
  if (loop && _currentPoint < 0) _currentPoint = LastPoint();
}

}  // namespace game
