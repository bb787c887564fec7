// The world's enabled components of one kind, in the order they were enabled. Each keeps its own entry.
#pragma once

#include <vector>

#include "platform/core/per_world.h"

namespace platform {

template <class T>
struct EnabledList {
  static std::vector<T*>& All() { return PerWorld<EnabledList>().items; }
  static void Add(T* component) { All().push_back(component); }
  static void Remove(T* component) { std::erase(All(), component); }

  std::vector<T*> items;
};

}  // namespace platform
