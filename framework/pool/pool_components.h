// Using the pools from a scene, without code.
#pragma once

#include <string>
#include <vector>

#include "framework/runtime/base_mono.h"
#include "platform/kits/timing/timer.h"
#include "platform/scene/resources.h"

namespace Vandrel {

struct PoolObject {
  static void Describe(platform::TypeBuilder<PoolObject>& type);

  platform::Ref<platform::SceneObject> Template() const { return template_; }
  int Size() const { return size; }

  platform::Ref<platform::SceneObject> template_;
  int size = 0;
};

// How many instances of which templates to make ahead of time.
class PoolPreset : public platform::Asset {
 public:
  static void Describe(platform::TypeBuilder<PoolPreset>& type);
  PoolPreset() { poolObjects.reserve(256); }

  const std::string& GetName() const { return poolName; }
  const std::vector<PoolObject>& PoolObjects() const { return poolObjects; }

  std::string developerDescription;
  std::string poolName;
  std::vector<PoolObject> poolObjects;
};

// Installs a preset when it is created. Its end makes every pool and listener forgotten.
class PoolEntry : public BaseMono {
 public:
  static void Describe(platform::TypeBuilder<PoolEntry>& type);

  platform::Ref<PoolPreset> poolPreset;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

// Despawns its object `time` seconds of game time after each spawn.
class PoolDespawner : public BaseMono {
 public:
  static void Describe(platform::TypeBuilder<PoolDespawner>& type);

  float time = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override { _timer.Cancel(); }

 private:
  void OnDespawn();

  platform::Timer _timer;
};

void RegisterObjectPool();

}  // namespace Vandrel
