// The base of everything that is attached to a scene object.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/scene/scene_object.h"

namespace platform {

class Component : public Object {
 public:
  using DefaultBase = Component;
  static void Describe(TypeBuilder<Component>& type);

  SceneObject& GetObject() const { return Deref(object_); }
  Transform& GetTransform() const { return GetObject().GetTransform(); }
  // A component goes by its scene object's name.
  const std::string& Name() const override { return GetObject().Name(); }
  void SetName(std::string name) override { GetObject().SetName(std::move(name)); }
  bool CompareTag(std::string_view tag) const { return GetObject().CompareTag(tag); }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enabled_ && GetObject().IsActiveInHierarchy(); }

  // The searches of SceneObject, from this component's object.
  template <class T>
  Ref<T> GetComponent() const {
    return GetObject().GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return GetObject().GetComponentInChildren<T>(includeInactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return GetObject().GetComponentsInChildren<T>(includeInactive);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return GetObject().GetComponentInParent<T>();
  }

  // Calls the registered method of that name after `seconds` of game time, unless destroyed by then.
  void Invoke(std::string_view method, float seconds);

 protected:
  // Lower numbers are created, started and stepped first.
  virtual int ExecutionOrder() const { return 0; }

  // Once, after a file has filled the fields and before any other hook. Copies don't run it.
  virtual void OnEdited() {}
  // Once, when the object is first active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first step and before the object is first drawn.
  virtual void OnStart() {}
  // Then the step hooks, OnFixedStep, OnStep and OnLateStep (below).
  virtual void OnDisable() {}
  // Only after OnCreate has run.
  virtual void OnDestroy() {}
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class SceneObject;
  friend class SceneGraph;

  enum StepHook { kFixedStep, kStep, kLateStep, kStepHooks };

  // A class overrides those it needs, under any access. Here they are private, so that no override can call
  // them: when one of these runs, the component's class has no such hook of its own, and the scene graph
  // stops calling it.
  virtual void OnFixedStep() { emptyHooks_ |= 1 << kFixedStep; }
  virtual void OnStep() { emptyHooks_ |= 1 << kStep; }
  virtual void OnLateStep() { emptyHooks_ |= 1 << kLateStep; }

  SceneObject* object_ = nullptr;
  int stepIndex_[kStepHooks] = {-1, -1, -1};  // Its places in the scene graph's step lists.
  unsigned char emptyHooks_ = 0;              // A bit for each step hook that was found to do nothing.
  bool stepping_ = false;                     // Between its start and OnDisable.
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;  // Between OnEnable and OnDisable.
  bool started_ = false;
  bool dying_ = false;
};

}  // namespace platform
