// Static state that ends with the world, so that one process can boot many worlds in turn.
#pragma once

#include "platform/core/delegate.h"

namespace platform {

namespace detail {
template <class T>
inline T* perWorld = nullptr;
void AtWorldEnd(void (*cleanUp)());
void AtEveryWorldEnd(Action<> reset);
}  // namespace detail

// The world's one T: made on first use, destroyed after the scene objects, in the reverse order of making.
template <class T>
T& PerWorld() {
  if (!detail::perWorld<T>) [[unlikely]] {
    detail::perWorld<T> = new T();
    detail::AtWorldEnd([] {
      delete detail::perWorld<T>;
      detail::perWorld<T> = nullptr;
    });
  }
  return *detail::perWorld<T>;
}

// Gives named statics back their present values whenever a world ends. Call it once, when registering.
template <class... T>
void ResetWithWorld(T&... variables) {
  (detail::AtEveryWorldEnd([target = &variables, initial = variables] { *target = initial; }), ...);
}

// Does both of the above. World's destructor calls it.
void EndWorldState();

}  // namespace platform
