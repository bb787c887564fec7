// A base for a component with one instance, which makes itself when the scene has none. T is the derived
// class.
#pragma once

#include "platform/core/per_world.h"
#include "platform/core/registry.h"
#include "platform/scene/component.h"

namespace Quenbrask::Tools {

template <class T>
class Singleton : public platform::Component {
 public:
  using DefaultBase = Singleton;
  static void Describe(platform::TypeBuilder<Singleton>& type) {
    type.template Base<platform::Component>().Field("isPersistent", &Singleton::isPersistent);
  }

  static T& Ins() {
    platform::Ref<T>& instance = Registered();
    if (!instance) instance = platform::FindObjectOfType<T>();
    if (!instance)
      instance = platform::SceneObject::Create(platform::TypeOf<T>().fullName).template AddComponent<T>();
    return *instance;
  }

  bool isPersistent = false;  // Kept across scene loads.

 protected:
  // Ins may have found this one before it woke; any other gives way.
  void OnCreate() override {
    if (Registered() && Registered() != this) return platform::Destroy(&GetObject());
    Registered() = static_cast<T*>(this);
    if (isPersistent) platform::KeepAcrossScenes(GetObject());
  }
  void OnDestroy() override {
    if (Registered() == this) Registered() = nullptr;
  }

 private:
  struct Registration {
    platform::Ref<T> _instance;
  };
  static platform::Ref<T>& Registered() { return platform::PerWorld<Registration>()._instance; }
};

}  // namespace Quenbrask::Tools
