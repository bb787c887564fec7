// A chain of trigger volumes, of which only the next one to be reached is shown.
#pragma once

#include <string>
#include <vector>

#include "platform/physics/contacts.h"

namespace Quenbrask::Tools {

class CheckpointHandler;

class Checkpoint : public platform::Component, public platform::ITriggerListener {
 public:
  static void Describe(platform::TypeBuilder<Checkpoint>& type);

  void OnTriggerEnter(platform::Collider& other) override;
  void Triggered();

 protected:
  void OnStart() override;

 private:
  platform::Ref<CheckpointHandler> _checkpointHandler;
};

// Enabling it starts the chain over.
class CheckpointHandler : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<CheckpointHandler>& type);

  const std::string& CompareTag() const { return tagToCompare; }
  // Lists the checkpoints among the direct children, and names each after its place.
  void LoadCheckpoints();
  void ProcessNextCheckpoint();

  std::string tagToCompare = "Player";
  std::string checkpointPrefix = "Checkpoint: ";
  std::vector<platform::Ref<Checkpoint>> checkpoints;  // Loaded from the children when a file gives none.

 protected:
  void OnEdited() override;
  void OnEnable() override;

 private:
  void Show(int index, bool shown);

  int _currentCheckPoint = 0;
};

}  // namespace Quenbrask::Tools
