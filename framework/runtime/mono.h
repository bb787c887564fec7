// A component with short names for the engine's searches. All but Get and Gets leave inactive objects out.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Vandrel {

class Mono : public platform::Component {
 public:
  template <class T>
  using Refs = std::vector<platform::Ref<T>>;

  template <class T>
  platform::Ref<T> Get() const {
    return GetComponent<T>();
  }
  template <class T>
  Refs<T> Gets() const {
    return GetObject().GetComponents<T>();
  }

  // These four begin at the component's own object.
  template <class T>
  platform::Ref<T> ChildrenGet() const {
    return GetComponentInChildren<T>();
  }
  template <class T>
  Refs<T> ChildrenGets() const {
    return GetComponentsInChildren<T>();
  }
  template <class T>
  platform::Ref<T> ParentGet() const {
    const Refs<T> all = ParentGets<T>();
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  Refs<T> ParentGets() const {
    Refs<T> all;
    for (const platform::SceneObject* object = &GetObject(); object; object = object->Parent()) {
      if (!object->IsActiveInHierarchy()) continue;
      for (const auto& found : object->GetComponents<T>()) all.push_back(found);
    }
    return all;
  }

  template <class T>
  static platform::Ref<T> Find() {
    return platform::FindObjectOfType<T>();
  }
  template <class T>
  static Refs<T> Finds() {
    return platform::FindObjectsOfType<T>();
  }
};

}  // namespace Vandrel
