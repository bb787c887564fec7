// Contact hooks. A component implements one of these to hear of the colliders on its own object, once every
// physics step: all exits first, then entries and stays. A collider that is switched off sends no exit.
#pragma once

#include "platform/physics/collider.h"

namespace platform {

// For a pair of which at least one is a trigger.
class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}  // Also in the step of the entry.
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

// For a pair of which neither is.
class ICollisionListener {
 public:
  virtual ~ICollisionListener() = default;
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionStay(Collider& /*other*/) {}  // From the step after the entry.
  virtual void OnCollisionExit(Collider& /*other*/) {}
};

class ITriggerListener2D {
 public:
  virtual ~ITriggerListener2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

void RegisterColliders();

}  // namespace platform
