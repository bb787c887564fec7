// One global slot for each type of plain service object. It is emptied when the world ends.
#pragma once

#include <memory>

#include "platform/core/error.h"
#include "platform/core/per_world.h"

namespace Vandrel {

template <class T>
class Service {
 public:
  // Creating takes a constructor without parameters: the not-supported error otherwise. A private one will do
  // when T says `friend class Service<T>`.
  static std::shared_ptr<T> Get(bool createIfNotExists = false) {
    if (!Instance() && createIfNotExists) Set(Create<T>(0));
    return Instance();
  }

  // Null empties the slot.
  static std::shared_ptr<T> Set(std::shared_ptr<T> instance) { return Instance() = std::move(instance); }

 private:
  struct Slot {
    std::shared_ptr<T> _instance;
  };
  static std::shared_ptr<T>& Instance() { return platform::PerWorld<Slot>()._instance; }

  template <class Made>
  static auto Create(int) -> decltype(std::shared_ptr<T>(new Made())) {
    return std::shared_ptr<T>(new Made());
  }
  template <class>
  static std::shared_ptr<T> Create(...) {
    throw platform::NotSupportedError("The service has no constructor without parameters.");
  }
};

}  // namespace Vandrel
