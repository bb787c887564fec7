/*
 * Turns a component on and off, and calls its registered methods after a delay, by way of the
 * scene graph and a routine.
 */
#include "platform/scene/component.h"

#include "platform/core/registry.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_graph.h"

namespace platform {
namespace {

Task<> InvokeLater(Ref<Component> target, const MethodInfo* method, float seconds) {
  co_await WaitForSeconds(seconds);
  method->Invoke(InstanceOf(*target), {});
}

}  // namespace

void Component::Describe(TypeBuilder<Component>& type) {
  type.Field("enabled", &Component::enabled_).Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // A component that isn't attached to an object only keeps the flag.
  if (object_) SceneGraph::Get().Refresh(*this);
}

void Component::Invoke(std::string_view method, float seconds) {
  // Looked up at once, so that a wrong name throws here and not after the wait.
  const MethodInfo* info = GetType().FindMethod(method);
  if (!info) throw ArgumentError(GetType().name + " has no method " + std::string(method) + ".");
  StartAsync(*this, InvokeLater(this, info, seconds));
}

}  // namespace platform
