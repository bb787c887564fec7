// The rope of the grid-rope prototype: ends that go from cell to cell, and a body that warns when it is too
// long. Whatever drags an end calls Move and ShootRaycast as it goes, and UpdateCurrentPosi when it lets go.
#pragma once

#include "game/tools/grid_surface.h"
#include "platform/core/task.h"
#include "platform/kits/rope/rope_actor.h"
#include "platform/physics/contacts.h"
#include "platform/render/mesh_renderer.h"

namespace Quenbrask::Tools {

enum class EPointState { Idle, Move };

class IPoint {
 public:
  virtual ~IPoint() = default;
  virtual int MaxLength() const = 0;
  virtual void SetMaxLength(int maxLength) = 0;
  virtual int MaxHeight() const = 0;
  virtual void SetMaxHeight(int maxHeight) = 0;
  virtual void Move() = 0;
};

// Observer::DoneMove follows a little after each of its glides. A step that lacks its cell does nothing.
class Point : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Point>& type);

  // Holds it in front of the grid.
  void Move(platform::Vector3 updatePosi);
  // Picks and highlights the cell behind it.
  void ShootRaycast();
  // Glides into the picked cell when that is free and within `maxLength` of the centre, or else back.
  void UpdateCurrentPosi(float maxLength);
  // For a rope that has grown too long: a point that is being moved glides back.
  void SetMaxLength();
  // Places the centre, aims its x-axis at the point's cell, and frees that cell.
  void SetCenter(platform::Vector3 centerPosi);
  // Holds DoneMove back, unless another glide starts first.
  void CancelReset() { _stopReset = true; }

  platform::Ref<platform::Transform> center;
  platform::Ref<platform::Transform> slotSelect;  // The cell last picked or moved to.
  EPointState ePointState = EPointState::Idle;    // The driver sets Move.
  platform::LayerMask checkWith;
  bool canTouch = false;  // False during a glide.

 protected:
  void OnStart() override;

 private:
  static ItemSlot* GetItemSlot(const platform::Transform* itemSLot);
  void Movement(platform::Vector3 destination, platform::Action<> action);
  void SettleInCurrentSlot();
  platform::Task<> WaitToResetRope();

  bool _stopReset = false;
  platform::Ref<ItemSlot> _previousSlotSelected;
  platform::Ref<platform::Transform> _currentSlotSelect;  // The cell it returns to.
  bool _isBack = false;
};

// Beside a RopeActor. Its limit is the length at the start, rounded up, plus 1.
class Rope : public platform::Component, public platform::ITriggerListener {
 public:
  static void Describe(platform::TypeBuilder<Rope>& type);

  void OnTriggerEnter(platform::Collider& other) override;

  bool iscollide = false;  // It has met another rope.
  bool isShowLength = false;
  bool isCheckLength = false;  // Raise Observer::MaxLength in every frame over the limit.
  platform::Ref<platform::Material> normal;
  platform::Ref<platform::Material> maxLength;  // Shown over the limit.
  platform::Ref<platform::MeshRenderer> ropeMesh;

 protected:
  void OnStart() override;
  void OnStep() override;

 private:
  float _maxLength = 0;
  platform::Ref<platform::rope::RopeActor> _rope;
};

}  // namespace Quenbrask::Tools
