// Bases that give a controller one instance, reachable from anywhere. T is the derived class. Its Describe
// names the base (`type.Base<SingletonDontDestroy<T>>()`), and its own hooks call the base's first.
#pragma once

#include "platform/core/per_world.h"
#include "platform/core/registry.h"
#include "platform/scene/component.h"

namespace game {

template <class T>
class SingletonBase : public platform::Component {
 public:
  // The registered instance, or else the first active one in the scene, which becomes it.
  static platform::Ref<T> Instance() {
    platform::Ref<T>& instance = Registered();
    if (!instance.GetHandle().IsSet()) instance = platform::FindObjectOfType<T>();
    return instance;
  }

 protected:
  static platform::Ref<T>& Registered() { return platform::PerWorld<Registration>()._instance; }
  bool IsRegistered() const { return Registered().GetHandle() == GetHandle(); }

  // A duplicate destroys its object; its other hooks still run until the frame ends.
  void OnCreate() override {
    if (Registered() && !IsRegistered()) return platform::Destroy(&GetObject());
    Registered() = static_cast<T*>(this);
  }

 private:
  struct Registration {
    platform::Ref<T> _instance;
  };
};

// For a controller that can outlive its scene. The registration is never cleared.
template <class T>
class SingletonDontDestroy : public SingletonBase<T> {
 public:
  static void Describe(platform::TypeBuilder<SingletonDontDestroy>& type) {
    type.Field("dontDestroy", &SingletonDontDestroy::dontDestroy);
  }

  bool dontDestroy = false;

 protected:
  void OnCreate() override {
    SingletonBase<T>::OnCreate();
    if (dontDestroy && this->IsRegistered()) platform::KeepAcrossScenes(this->GetObject());
  }
};

// For a controller that belongs to one scene.
template <class T>
class Singleton : public SingletonBase<T> {
 protected:
  void OnDestroy() override {
    if (this->IsRegistered()) this->Registered() = nullptr;
  }
};

}  // namespace game
