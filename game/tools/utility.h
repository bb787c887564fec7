// Small questions that game scripts ask of an object's children, the screen and names.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/transform.h"

namespace game::Utility {

// A list that stays valid while they are destroyed.
std::vector<platform::Ref<platform::SceneObject>> ChildrenLastFirst(const platform::Transform& transform);
// At once.
void RemoveChildrenSceneObject(const platform::Transform& transform);

// 1 on a 9:16 portrait screen, and less on a taller one.
float GetScreenRatio();

// The first run of digits; -1 when there is none or it is too large.
int GetNumberInAString(std::string_view str);

// Only the first direct child with the tag is asked.
template <class T>
platform::Ref<T> FindComponentInChildWithTag(const platform::SceneObject& parent, std::string_view tag) {
  for (const platform::SceneObject* child : parent.Children()) {
    if (child->CompareTag(tag)) return child->GetComponent<T>();
  }
  return nullptr;
}

}  // namespace game::Utility
