// Fetches the remote values while the game goes on, applies them, and then opens the analytics session.
#pragma once

#include "platform/core/json.h"
#include "platform/core/task.h"
#include "platform/scene/component.h"
#include "platform/sdk/cloud.h"
#include "platform/sdk/remote_values.h"

namespace game {

class RemoteConfigLoader : public platform::Component {
 public:
  // Runs the chain without the dependency check.
  void InitializeFirebaseComponents();
  // Goes on with the values as they stand.
  void ApplySavedRemoteConfig();
  // Copies the activated values into RemoteConfig.
  static void ApplyFetchedRemoteConfig();

  bool firebaseInitialized = false;
  platform::sdk::Cloud::DependencyStatus dependencyStatus =
      platform::sdk::Cloud::DependencyStatus::UnavailableOther;

 protected:
  void OnStart() override;

 private:
  platform::Task<> InitializeFirebaseAndStart();
  platform::Task<> InitializeRemoteConfig();
  platform::Task<> FetchComplete(platform::sdk::RemoteValues::TaskOutcome fetchTask);
  static void DebugConfigs();
  static void OnDoneAllLoading();

  // What a key is worth when the server answers without it. Three differ from RemoteConfig's own defaults.
  platform::Json defaults;
};

}  // namespace game
