// A field that an asset fills with an engine object and that code reads as an interface: `{"target":
// "@Door"}`.
#pragma once

#include "platform/core/registry.h"

namespace Vandrel {

template <class T>
class InterfaceHelper {
 public:
  static void Describe(platform::TypeBuilder<InterfaceHelper>& type) {
    type.Field("target", &InterfaceHelper::target).NonPublic();
  }

  // Null once the object is destroyed.
  T* Value() const { return target; }

  void SetValue(T* value) {
    if (!dynamic_cast<const platform::Object*>(value))
      throw platform::InvalidCastError("The value is not an engine object.");
    target = value;
  }

 private:
  platform::Ref<T> target;
};

}  // namespace Vandrel
