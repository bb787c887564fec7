// Adding, testing for and finding components. T is a class or, in the searches, an interface.
// `recordUndo` and `keepTemplateLink` concern editing tools and change nothing in a running game.
#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <vector>

#include "platform/core/registry.h"
#include "platform/scene/scenes.h"
#include "platform/scene/transform.h"

namespace Vandrel::C {

using platform::Component;
using platform::Ref;
using platform::SceneObject;

// A callback from which T is not deduced, so that a lambda can be passed.
template <class T>
using ComponentAction = std::type_identity_t<platform::Action<T*>>;

// Null when the object is missing.
template <class T>
Ref<T> AddComponent(Ref<SceneObject> gameObject, [[maybe_unused]] bool recordUndo = true) {
  return gameObject ? &gameObject->AddComponent<T>() : nullptr;
}

template <class T>
Ref<T> GetOrAddComponent(Ref<SceneObject> gameObject, [[maybe_unused]] bool recordUndo = true) {
  if (!gameObject) return nullptr;
  const Ref<T> present = gameObject->GetComponent<T>();
  return present ? present : AddComponent<T>(gameObject, false);
}

// For the next four a missing object is the null-reference error.
template <class T>
Ref<T> AddBlankComponent(Ref<SceneObject> target, const ComponentAction<T>& setup = {}) {
  const Ref<T> added = AddComponent<T>(*target);
  setup(added);
  return added;
}

template <class T>
bool TryGetComponent(Ref<SceneObject> gameObject, Ref<T>& component) {
  component = gameObject->GetComponent<T>();
  return component != nullptr;
}

template <class T>
Ref<T> GetComponentSafely(Ref<SceneObject> target) {
  return GetOrAddComponent<T>(*target);
}

template <class T>
Ref<T> GetComponentSafely(Ref<Component> target) {
  return GetComponentSafely<T>(target->GetObject());
}

// Destroys it at the end of the frame and gives null: `hint = C::Destroy(hint);`.
template <class T>
Ref<T> Destroy(Ref<T> o) {
  platform::Destroy(o.GetHandle().Get());
  return nullptr;
}

// The copy keeps the original's local placement.
template <class T>
Ref<T> Instantiate(Ref<T> original, platform::Transform* parent,
                   [[maybe_unused]] bool keepTemplateLink = true) {
  return platform::Instantiate(*original, parent);
}

template <class T>
void IfNotNull(Ref<T> component, const ComponentAction<T>& action) {
  if (component) action(component);
}

template <class T>
void IfNull(Ref<T> component, const ComponentAction<T>& action) {
  if (!component) action(component);
}

// Up the hierarchy first, then down. The null-reference error, with T's name, when there is none.
template <class T>
Ref<T> GetNearby(Ref<Component> component) {
  if (const Ref<T> above = component->GetComponentInParent<T>()) return above;
  if (const Ref<T> below = component->GetComponentInChildren<T>()) return below;
  throw platform::NullReferenceError(platform::TypeOf<T>().name);
}

// The first T of each active scene object that has one.
template <class T>
std::vector<Ref<T>> FindObjectsOfInterface() {
  std::vector<Ref<T>> all;
  for (const auto& transform : platform::FindObjectsOfType<platform::Transform>()) {
    if (const Ref<T> first = transform->template GetComponent<T>()) all.push_back(first);
  }
  return all;
}

// One object, seen both ways.
template <class T>
struct ComponentOfInterface {
  ComponentOfInterface(Ref<Component> component, Ref<T> interface)
      : component(component), interface(interface) {}

  const Ref<Component> component;
  const Ref<T> interface;
};

// Every T on an active scene object.
template <class T>
std::vector<ComponentOfInterface<T>> FindObjectsOfInterfaceAsComponents() {
  std::vector<ComponentOfInterface<T>> all;
  for (const Ref<T>& found : platform::FindObjectsOfType<T>())
    all.emplace_back(found.template As<Component>(), found);
  return all;
}

// The T of the active scene, hidden ones too. The scene is searched anew whenever a walk begins.
template <class T>
struct SceneComponents {
  struct Iterator {
    using value_type = Ref<T>;
    using difference_type = std::ptrdiff_t;

    Ref<T> operator*() const { return platform::At(found, index); }
    Iterator& operator++() {
      ++index;
      return *this;
    }
    void operator++(int) { ++index; }
    bool operator==(std::default_sentinel_t) const { return index >= std::ssize(found); }

    std::vector<Ref<T>> found;
    std::ptrdiff_t index = 0;
  };

  Iterator begin() const {
    Iterator walk;
    for (const SceneObject* root : platform::Scenes::Active().RootObjects()) {
      for (const Ref<T>& each : root->GetComponentsInChildren<T>(true)) walk.found.push_back(each);
    }
    return walk;
  }
  std::default_sentinel_t end() const { return {}; }
};

template <class T>
SceneComponents<T> GetSceneObjectsOfType() {
  return {};
}

}  // namespace Vandrel::C
