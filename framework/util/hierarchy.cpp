/*
 * Switches scene objects on and off, finds parents and children, and walks the tree to search it,
 * change it or collect from it. The component overloads find the component's object and pass it to
 * the overloads for objects. TraverseHierarchy, InverseTraverseHierarchy and SearchHierarchy
 * recurse with a depth limit that shrinks by one per level, and the depth-first name search is
 * built on the last of them.
 */
#include "framework/util/hierarchy.h"

#include <deque>

#include "platform/scene/application.h"

namespace Vandrel::C {

using namespace platform;

namespace {

// A limit of 2 becomes 1 and then 0, which reaches the grandchildren. A negative limit stays as it
// is and so never stops the walk.
int OneDeeper(int depthLimit) { return depthLimit < 0 ? depthLimit : depthLimit - 1; }

// Read once, so that children added by a callback are not visited.
int ChildrenInReach(const Transform* parent, int depthLimit) {
  return depthLimit == 0 ? 0 : Deref(parent).ChildCount();
}

void CheckChildsOfLayer(const Transform& transform, int layer, std::vector<Transform*>& found) {
  // Descends before testing the child, so deeper matches come first in the list. Children on other
  // layers are searched too, but the starting object is not tested.
  for (const SceneObject* child : transform.GetObject().Children()) {
    CheckChildsOfLayer(child->GetTransform(), layer, found);
    if (child->layer == layer) found.push_back(&child->GetTransform());
  }
}

}  // namespace

void Enable(SceneObject* gameObject) { Deref(gameObject).SetActive(true); }
void Enable(const Component* component) { Enable(&Deref(component).GetObject()); }
void Disable(SceneObject* gameObject) { Deref(gameObject).SetActive(false); }
void Disable(const Component* component) { Disable(&Deref(component).GetObject()); }

void EnableParent(const Component* component) {
  if (Transform* parent = nullptr; TryGetParent(component, parent)) Enable(parent);
}

void DisableParent(const Component* component) {
  if (Transform* parent = nullptr; TryGetParent(component, parent)) Disable(parent);
}

bool IsEnabled(const Component* behaviour) {
  // The order matters: each test is made only if the one before it held.
  return behaviour && behaviour->IsAlive() && behaviour->IsActiveAndEnabled();
}

bool TryGetParent(const Component* component, Transform*& parent) {
  parent = Deref(component).GetTransform().Parent();
  return parent != nullptr;
}

bool TryGetChild(const Component* component, Transform*& child) {
  const Transform& transform = Deref(component).GetTransform();
  child = transform.ChildCount() > 0 ? &transform.GetChild(0) : nullptr;
  return child != nullptr;
}

void RemoveAllChildren(Transform* transform) {
  // Counting down keeps the remaining indexes right even when a child leaves the list at once.
  for (int i = Deref(transform).ChildCount() - 1; i >= 0; --i) {
    SceneObject* child = &transform->GetChild(i).GetObject();
    Application::IsPlaying() ? platform::Destroy(child) : DestroyImmediate(child);
  }
}

Transform* FindDeepChildBreadthFirst(Transform* root, std::string_view transformName) {
  // Goes level by level, so the match nearest the root wins. The root itself is tested too, unlike
  // in the depth-first search.
  for (std::deque<const SceneObject*> queue{&Deref(root).GetObject()}; !queue.empty(); queue.pop_front()) {
    // Refers to the object and not to the queue's slot, so it stays valid while children are
    // appended.
    const SceneObject& next = *queue.front();
    if (next.Name() == transformName) return &next.GetTransform();
    queue.insert(queue.end(), next.Children().begin(), next.Children().end());
  }
  return nullptr;
}

Transform* FindDeepChildDepthFirst(Transform* root, std::string_view transformName) {
  // Finishes one branch before the next, so a deep match in the first branch beats a shallow one
  // in the second.
  return SearchHierarchy(root,
                         [&](Transform* each) { return each != root && each->Name() == transformName; });
}

void TraverseHierarchy(Transform* root, const Action<Transform*>& operate, int depthLimit) {
  operate(&Deref(root));
  // The count is taken after the callback on this node, so children which that call adds are still
  // walked; those added to this node during the loop are not.
  for (int i = 0, count = ChildrenInReach(root, depthLimit); i < count; ++i) {
    TraverseHierarchy(&root->GetChild(i), operate, OneDeeper(depthLimit));
  }
}

// Calls back on the children before their parent, with the root last.
void InverseTraverseHierarchy(Transform* root, const Action<Transform*>& operate, int depthLimit) {
  for (int i = 0, count = ChildrenInReach(root, depthLimit); i < count; ++i) {
    InverseTraverseHierarchy(&root->GetChild(i), operate, OneDeeper(depthLimit));
  }
  operate(&Deref(root));
}

Transform* SearchHierarchy(Transform* root, const Delegate<bool(Transform*)>& match, int depthLimit) {
  // The root is tested whatever the limit, and the first match ends the whole walk.
  if (match(&Deref(root))) return root;
  for (int i = 0, count = ChildrenInReach(root, depthLimit); i < count; ++i) {
    if (Transform* found = SearchHierarchy(&root->GetChild(i), match, OneDeeper(depthLimit))) return found;
  }
  return nullptr;
}

void ChangeLayersRecursively(Transform* transform, std::string_view layerName) {
  // Looks the name up once, before the tree is visited.
  ChangeLayersRecursively(transform, LayerMask::NameToLayer(layerName));
}

void ChangeLayersRecursively(Transform* transform, int layerIndex) {
  Deref(transform).GetObject().Visit(true, [=](SceneObject& each) { each.layer = layerIndex; });
}

std::vector<Transform*> GetObjectsOfLayerInChilds(const SceneObject* gameObject, int layer) {
  std::vector<Transform*> found;
  CheckChildsOfLayer(Deref(gameObject).GetTransform(), layer, found);
  return found;
}

std::vector<Transform*> GetObjectsOfLayerInChilds(const SceneObject* gameObject, std::string_view layer) {
  return GetObjectsOfLayerInChilds(gameObject, LayerMask::NameToLayer(layer));
}

std::vector<Transform*> GetObjectsOfLayerInChilds(const Component* component, int layer) {
  return GetObjectsOfLayerInChilds(&Deref(component).GetObject(), layer);
}

// Both name overloads turn the name into an index first and leave the search to the overloads that
// take one.
std::vector<Transform*> GetObjectsOfLayerInChilds(const Component* component, std::string_view layer) {
  return GetObjectsOfLayerInChilds(component, LayerMask::NameToLayer(layer));
}

}  // namespace Vandrel::C
