// Switching, walking and searching the tree of scene objects. A missing argument is the null-reference error.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/delegate.h"
#include "platform/scene/transform.h"

namespace Vandrel::C {

using platform::Component;
using platform::SceneObject;
using platform::Transform;

// These switch the whole scene object, also when given a component.
void Enable(SceneObject* gameObject);
void Enable(const Component* component);
void Disable(SceneObject* gameObject);
void Disable(const Component* component);
void EnableParent(const Component* component);
void DisableParent(const Component* component);
// Active and enabled. False, and no error, for a missing one.
bool IsEnabled(const Component* behaviour);

bool TryGetParent(const Component* component, Transform*& parent);
bool TryGetChild(const Component* component, Transform*& child);  // The first.

// They go at the end of the frame.
void RemoveAllChildren(Transform* transform);

Transform* FindDeepChildBreadthFirst(Transform* root, std::string_view transformName);  // May be the root.
Transform* FindDeepChildDepthFirst(Transform* root, std::string_view transformName);    // Never the root.

// A limit of 0 takes the root alone, 1 its children too, and a negative one everything. Parents come first,
// except in the inverse walk.
void TraverseHierarchy(Transform* root, const platform::Action<Transform*>& operate, int depthLimit = -1);
void InverseTraverseHierarchy(Transform* root, const platform::Action<Transform*>& operate,
                              int depthLimit = -1);
Transform* SearchHierarchy(Transform* root, const platform::Delegate<bool(Transform*)>& match,
                           int depthLimit = -1);

// A name that no layer has stands for -1.
void ChangeLayersRecursively(Transform* transform, std::string_view layerName);
void ChangeLayersRecursively(Transform* transform, int layerIndex);
// The descendants on that layer, each after its own.
std::vector<Transform*> GetObjectsOfLayerInChilds(const SceneObject* gameObject, int layer);
std::vector<Transform*> GetObjectsOfLayerInChilds(const SceneObject* gameObject, std::string_view layer);
std::vector<Transform*> GetObjectsOfLayerInChilds(const Component* component, int layer);
std::vector<Transform*> GetObjectsOfLayerInChilds(const Component* component, std::string_view layer);

}  // namespace Vandrel::C
