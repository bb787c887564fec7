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
  virtual void OnFixedStep() {}
  virtual void OnStep() {}
  virtual void OnLateStep() {}
  virtual void OnDisable() {}
  // Only after OnCreate has run.
  virtual void OnDestroy() {}
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class SceneObject;
  friend class SceneGraph;

  SceneObject* object_ = nullptr;
  int stepIndex_ = -1;  // Its place in the scene graph's step list.
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;  // Between OnEnable and OnDisable.
  bool started_ = false;
  bool dying_ = false;
};

}  // namespace platform
