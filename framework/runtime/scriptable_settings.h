// The base of a settings asset of which there is one: the file named after its class, at the top of the
// assets.
#pragma once

#include "platform/core/log.h"
#include "platform/scene/resources.h"

namespace Vandrel {

template <class T>
class ScriptableSettings : public platform::Asset {
 public:
  // Without the file: a warning, and an instance with the class's own values that lasts for the run.
  static platform::Ref<T> Instance() {
    if (!instance) instance = LoadSettings();
    if (!instance) {
      instance = platform::Resources::Create<T>();
      platform::Log::Warning("T not found! Please create instance to setup and build again!");
    }
    return instance;
  }

  // Null without the file.
  static platform::Ref<T> LoadSettings() { return platform::Resources::Load<T>(platform::TypeOf<T>().name); }

 protected:
  ScriptableSettings() = default;

 private:
  static inline platform::Ref<T> instance;
};

}  // namespace Vandrel
