// The base of the framework's components: it stands in the update hub's three tick lists while enabled.
#pragma once

#include "framework/runtime/mono.h"
#include "framework/runtime/tick_systems.h"
#include "platform/scene/transform.h"

namespace Vandrel {

class BaseMono : public Mono, public ITickSystem, public IFixedTickSystem, public ILateTickSystem {
 public:
  static void Describe(platform::TypeBuilder<BaseMono>& type);

  // Empty until the component is first enabled.
  platform::Ref<platform::Transform> CachedTransform() const { return cachedTransform_; }

  void OnTick() final { Tick(); }
  void OnFixedTick() final { FixedTick(); }
  void OnLateTick() final { LateTick(); }

 protected:
  virtual void OnEnabled() {}   // Before it joins the lists.
  virtual void OnDisabled() {}  // After it has left them.
  virtual void Tick() {}
  virtual void FixedTick() {}
  virtual void LateTick() {}

 private:
  void OnEnable() final;
  void OnDisable() final;
  void Subscribe();
  void Unsubscribe();

  platform::Ref<platform::Transform> cachedTransform_;
  unsigned timesDisabled_ = 0;
};

}  // namespace Vandrel
