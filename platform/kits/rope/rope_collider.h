// An upright, round-topped bolt at its transform, which the ropes of the solver above it wrap round.
#pragma once

#include "platform/kits/rope/rope_solver.h"

namespace platform::rope {

class RopeCollider : public Component {
 public:
  static void Describe(TypeBuilder<RopeCollider>& type);

  // World units, read when the object is first active.
  float radius = kBoltRadius;
  float height = kBoltHeight;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<RopeSolver> solver_;
  int number_ = -1;
};

}  // namespace platform::rope
