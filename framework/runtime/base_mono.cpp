#include "framework/runtime/base_mono.h"

#include "framework/runtime/runtime.h"
#include "platform/core/registry.h"

namespace Vandrel {

void BaseMono::Describe(platform::TypeBuilder<BaseMono>& type) {
  type.Base<Mono>().Implements<ITickSystem>().Implements<IFixedTickSystem>().Implements<ILateTickSystem>();
}

void BaseMono::OnEnable() {
  if (!cachedTransform_) cachedTransform_ = GetTransform();
  const unsigned before = timesDisabled_;
  OnEnabled();
  // If that disabled the component, it is either still disabled or has joined through a later enable.
  if (timesDisabled_ == before) Subscribe();
}

void BaseMono::OnDisable() {
  ++timesDisabled_;
  Unsubscribe();
  OnDisabled();
}

void BaseMono::Subscribe() {
  Runtime::AddTick(this);
  Runtime::AddFixedTick(this);
  Runtime::AddLateTick(this);
}

void BaseMono::Unsubscribe() {
  Runtime::RemoveTick(this);
  Runtime::RemoveFixedTick(this);
  Runtime::RemoveLateTick(this);
}

}  // namespace Vandrel
