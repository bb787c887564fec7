// Scene objects: named nodes of the hierarchy that carry components.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"
#include "platform/scene/layer_mask.h"

namespace platform {

class Component;
class Transform;

class SceneObject final : public Object {
 public:
  static void Describe(TypeBuilder<SceneObject>& type);
  // A new active object with a transform, in the active scene or under `parent`.
  static SceneObject& Create(std::string name, Transform* parent = nullptr);
  ~SceneObject() override;

  Transform& GetTransform() const { return *transform_; }
  SceneObject* Parent() const { return parent_; }
  std::span<SceneObject* const> Children() const { return children_; }
  // The transform comes first.
  std::span<Component* const> Components() const { return components_; }
  // Changes whenever a component is added or removed.
  std::uint64_t ComponentsRevision() const { return componentsRevision_; }

  bool IsActiveSelf() const { return activeSelf_; }
  // False throughout a template.
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  // Runs the creation, enable or disable hooks of the tree at once.
  void SetActive(bool active);
  bool IsTemplate() const;

  bool CompareTag(std::string_view other) const { return tag == other; }

  // On an active object the creation and enable hooks run at once. A kind of transform replaces the present
  // one.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
  }
  Component& AddComponent(const Type& type);
  Component& AddComponent(std::unique_ptr<Component> component);

  // Searches go by class or by interface, in hierarchy order.
  template <class T>
  Ref<T> GetComponent() const {
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  Component* GetComponent(const Type& type) const;

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> all;
    AppendComponents(all);
    return all;
  }

  // These two include this object, even while it is hidden, and skip children that are switched off.
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    if (const Ref<T> own = GetComponent<T>()) return own;
    for (const SceneObject* child : children_) {
      if (!includeInactive && !child->activeSelf_) continue;
      if (const Ref<T> found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> all;
    Visit(includeInactive, [&](const SceneObject& each) { each.AppendComponents(all); });
    return all;
  }

  // On this object or the nearest ancestor that has one.
  template <class T>
  Ref<T> GetComponentInParent() const {
    const Ref<T> own = GetComponent<T>();
    return own || !parent_ ? own : parent_->GetComponentInParent<T>();
  }

  // The first object of that name beneath this one, depth first, active or not; "A/B" goes on from A to B.
  Ref<SceneObject> FindDescendant(std::string_view path) const;

  // Calls `visit` with this object and its descendants, parents first. It must not change the hierarchy.
  template <class Visitor>
  void Visit(bool includeInactive, const Visitor& visit) const {
    visit(const_cast<SceneObject&>(*this));
    for (const SceneObject* child : children_) {
      if (includeInactive || child->activeSelf_) child->Visit(includeInactive, visit);
    }
  }

  std::string tag;
  int layer = 0;

 private:
  friend class SceneGraph;
  SceneObject() = default;

  template <class T>
  void AppendComponents(std::vector<Ref<T>>& all) const {
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
  }

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;  // Owned, as are the components.
  std::vector<Component*> components_;
  std::uint64_t componentsRevision_ = 0;
  Transform* transform_ = nullptr;
  int scene_ = 0;  // Meaningful on roots.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;
};

// Destroys a scene object with its tree, a component, or an asset made at run time: at the end of the frame,
// or of the frame in which `seconds` of game time have passed. Null is ignored.
void Destroy(Object* object, float seconds = 0);
// The hooks run and every Ref turns false now; the memory still lasts to the end of the frame.
void DestroyImmediate(Object* object);

// Keeps the object's root, with its whole tree, across scene loads.
void KeepAcrossScenes(SceneObject& object);

// A copy of a template or of any scene object, named as the original with " (copy)" added. It keeps its local
// placement under `parent`; references and wired handlers that pointed into the original point into the copy.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
Component& InstantiateOwnerOf(const Component& original, Transform* parent);

// Copies the component's scene object and gives the component's twin.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
  return static_cast<T&>(InstantiateOwnerOf(original, parent));
}

// The roots of all loaded scenes and those kept across loads.
std::vector<SceneObject*> RootObjects();
// Among the active objects.
Ref<SceneObject> FindObjectWithTag(std::string_view tag);
Ref<SceneObject> FindObjectNamed(std::string_view name);

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
  std::vector<Ref<T>> all;
  for (const SceneObject* root : RootObjects()) {
    if (!includeInactive && !root->IsActiveSelf()) continue;
    for (const Ref<T>& found : root->GetComponentsInChildren<T>(includeInactive)) all.push_back(found);
  }
  return all;
}

template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
  for (const SceneObject* root : RootObjects()) {
    if (!includeInactive && !root->IsActiveSelf()) continue;
    if (const Ref<T> found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace platform
