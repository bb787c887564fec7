/*
 * Moves a rope's end between the cells of a grid and watches the rope's length. During a drag a
 * ray picks a cell; letting go starts a tween that either claims that cell or returns to the last
 * settled one, and after a delay its end raises Observer::DoneMove. Points and cells share their
 * state through ItemSlot::isCollide, while slotSelect holds the pick and _currentSlotSelect the
 * cell to fall back to. The rope does not call a point directly but reports contacts and excess
 * length through Observer.
 */
#include "game/tools/grid_rope.h"

#include <cmath>
#include <limits>

#include "game/gameplay/observer.h"
#include "platform/core/format.h"
#include "platform/kits/tween/tween.h"
#include "platform/physics/queries.h"
#include "platform/scene/scene.h"

using namespace platform;
using game::Observer;

namespace Quenbrask::Tools {
namespace {

constexpr float kHeldDepth = -1;
constexpr float kGlideSeconds = 0.1f;
// The time after a glide in which CancelReset can still stop DoneMove.
constexpr float kDoneMoveDelay = 0.4f;

}  // namespace

void Point::Describe(TypeBuilder<Point>& type) {
  type.Field("center", &Point::center)
      .Field("slotSelect", &Point::slotSelect)
      .Field("ePointState", &Point::ePointState)
      .Field("checkWith", &Point::checkWith)
      .Field("canTouch", &Point::canTouch)
      .Method("Move", &Point::Move)
      .Method("ShootRaycast", &Point::ShootRaycast)
      .Method("UpdateCurrentPosi", &Point::UpdateCurrentPosi)
      .Method("SetMaxLength", &Point::SetMaxLength)
      .Method("SetCenter", &Point::SetCenter)
      .Method("CancelReset", &Point::CancelReset);
}

void Point::OnStart() {
  _isBack = false;
  canTouch = true;
  // Without a preset cell the point has nowhere to return to until its first glide has landed.
  if (slotSelect) _currentSlotSelect = slotSelect;
}

ItemSlot* Point::GetItemSlot(const Transform* itemSLot) {
  return itemSLot ? itemSLot->GetComponentInParent<ItemSlot>().Get() : nullptr;
}

void Point::Move(Vector3 updatePosi) { GetTransform().SetPosition({updatePosi.x, updatePosi.y, kHeldDepth}); }

void Point::ShootRaycast() {
  // Sets only the depth, so that the ray starts in front of the grid wherever the point was.
  Move(GetTransform().Position());
  const auto hit = Physics::Raycast({GetTransform().Position(), Vector3::Forward()},
                                    std::numeric_limits<float>::infinity(), checkWith);
  ItemSlot* cell = hit ? GetItemSlot(&hit->collider->GetTransform()) : nullptr;
  // On a miss the earlier pick stays selected and highlighted, so letting go off the grid still
  // aims for that cell.
  if (!cell) return;
  slotSelect = hit->collider->GetTransform();
  // The old highlight goes off before the new one comes on; in the other order, hitting the same
  // cell twice would leave it dark.
  if (_previousSlotSelected) _previousSlotSelected->SetSelected(false);
  _previousSlotSelected = cell;
  cell->SetSelected(true);
}

void Point::UpdateCurrentPosi(float maxLength) {
  const Ref<ItemSlot> cell = GetItemSlot(slotSelect);
  if (!cell) return;
  cell->SetSelected(false);
  // Half the point's width counts towards the reach: a scale of 1 and a maxLength of 3 allow 3.5
  // from the centre, with exactly 3.5 included.
  const float reach = GetTransform().WorldScale().x * 0.5f + maxLength;
  if (!cell->isCollide && Distance(slotSelect->Position(), center->Position()) <= reach) {
    Movement(slotSelect->Position(), [this, cell] {
      // The cell is claimed on landing, not at the start. If SetMaxLength has begun a return in
      // the meantime, _isBack is set and the cell stays free.
      if (_isBack || !cell) return;
      cell->isCollide = true;
      _currentSlotSelect = slotSelect;
    });
  } else if (_currentSlotSelect) {
    // Going through Vector2 drops the cell's depth, so the point lands at z 0.
    Movement(Vector3(Vector2(_currentSlotSelect->Position())), {this, &Point::SettleInCurrentSlot});
  }
}

void Point::SetMaxLength() {
  // Comes before the checks, so the highlight goes off even when no glide follows.
  if (ItemSlot* cell = GetItemSlot(slotSelect)) cell->SetSelected(false);
  if (_isBack || ePointState != EPointState::Move || !_currentSlotSelect) return;
  // Turns away further calls until the return has landed.
  _isBack = true;
  Movement(_currentSlotSelect->Position(), [this] {
    _isBack = false;
    SettleInCurrentSlot();
  });
}

void Point::SetCenter(Vector3 centerPosi) {
  center->SetPosition(centerPosi);
  ItemSlot* cell = GetItemSlot(slotSelect);
  if (!cell) return;
  // A cell straight above the centre gives a quarter turn. The turn is measured from the world's
  // right, so the centre's earlier rotation does not matter.
  center->SetRotation(Quaternion::FromToRotation(Vector3::Right(), slotSelect->Position() - centerPosi));
  GetTransform().SetPosition(slotSelect->Position());
  // With its own cell free, a point that is let go over the same cell passes the isCollide test in
  // UpdateCurrentPosi.
  cell->isCollide = false;
}

void Point::SettleInCurrentSlot() {
  // Brings the pick back in line with the settled cell, so a refused cell is no longer selected.
  slotSelect = _currentSlotSelect;
  if (ItemSlot* cell = GetItemSlot(slotSelect)) cell->isCollide = true;
}

void Point::Movement(Vector3 destination, Action<> action) {
  _stopReset = false;
  tween::Move(GetTransform(), destination, kGlideSeconds)
      .SetOwner(this)
      .OnUpdate([this] { canTouch = false; })
      .OnComplete([this, action] {
        // Must run before the _isBack test below: a return clears the flag in its action, and only
        // then does DoneMove follow it.
        action();
        ePointState = EPointState::Idle;
        canTouch = true;
        if (!_isBack && GetObject().IsActiveInHierarchy()) StartRoutine(*this, WaitToResetRope());
      });
}

Task<> Point::WaitToResetRope() {
  co_await WaitForSeconds(kDoneMoveDelay);
  if (!_stopReset) Observer::DoneMove();
}

void Rope::Describe(TypeBuilder<Rope>& type) {
  type.Field("iscollide", &Rope::iscollide)
      .Field("isShowLength", &Rope::isShowLength)
      .Field("isCheckLength", &Rope::isCheckLength)
      .Field("normal", &Rope::normal)
      .Field("maxLength", &Rope::maxLength)
      .Field("ropeMesh", &Rope::ropeMesh);
}

void Rope::OnStart() {
  _rope = GetComponent<rope::RopeActor>();
  // A starting length of 4.2 gives a limit of 6, and exactly 4 gives 5.
  _maxLength = std::ceil(_rope->CurrentLength()) + 1;
}

void Rope::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("Rope")) iscollide = true;
  // Touching a point asks for a check too, but leaves iscollide as it was.
  if (other.CompareTag("Rope") || other.CompareTag("Point")) Observer::RopeCheck(this);
}

void Rope::OnStep() {
  const float length = _rope->CurrentLength();
  if (isShowLength) {
    Log::Message(Format("{0}", length));
    Log::Message(Format("{0}", _maxLength));
  }
  const bool isTooLong = length > _maxLength;
  // The material shows the excess even when isCheckLength is off; only the event depends on that
  // flag.
  ropeMesh->SetSharedMaterial(isTooLong ? maxLength : normal);
  if (isTooLong && isCheckLength) Observer::MaxLength();
}

}  // namespace Quenbrask::Tools
