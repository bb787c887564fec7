/*
 * Walks the player through checkpoints one at a time. A touched checkpoint hides itself and tells
 * its handler, which advances its index and shows the next.
 */
#include "game/tools/checkpoints.h"

#include "platform/scene/scene.h"

using namespace platform;

namespace Quenbrask::Tools {

void Checkpoint::Describe(TypeBuilder<Checkpoint>& type) { type.Method("Triggered", &Checkpoint::Triggered); }

// The handler is looked up among the parents, so a checkpoint has to sit beneath one.
void Checkpoint::OnStart() { _checkpointHandler = GetComponentInParent<CheckpointHandler>(); }

void Checkpoint::OnTriggerEnter(Collider& other) {
  if (other.CompareTag(_checkpointHandler->CompareTag())) Triggered();
}

void Checkpoint::Triggered() {
  GetObject().SetActive(false);
  _checkpointHandler->ProcessNextCheckpoint();
}

void CheckpointHandler::Describe(TypeBuilder<CheckpointHandler>& type) {
  type.Field("tagToCompare", &CheckpointHandler::tagToCompare)
      .Field("checkpointPrefix", &CheckpointHandler::checkpointPrefix)
      .Field("checkpoints", &CheckpointHandler::checkpoints)
      .Method("LoadCheckpoints", &CheckpointHandler::LoadCheckpoints)
      .Method("ProcessNextCheckpoint", &CheckpointHandler::ProcessNextCheckpoint);
}

void CheckpointHandler::OnEdited() {
  if (checkpoints.empty()) LoadCheckpoints();
}

void CheckpointHandler::LoadCheckpoints() {
  checkpoints.clear();
  int place = 0;
  for (SceneObject* child : GetObject().Children()) {
    // Children without a Checkpoint still use up a number: if the second of three has none, the
    // others are named 1 and 3 but sit at indexes 0 and 1.
    ++place;
    const Ref<Checkpoint> checkpoint = child->GetComponent<Checkpoint>();
    if (!checkpoint) continue;
    child->SetName(checkpointPrefix + std::to_string(place));
    checkpoints.push_back(checkpoint);
  }
}

void CheckpointHandler::OnEnable() {
  // Hides all but the first, so a chain left half done restarts cleanly.
  for (int i = 1; i < std::ssize(checkpoints); ++i) Show(i, false);
  _currentCheckPoint = 0;
  Show(0, true);
}

void CheckpointHandler::ProcessNextCheckpoint() { Show(++_currentCheckPoint, true); }

void CheckpointHandler::Show(int index, bool shown) {
  // An index past the end is ignored. With three checkpoints, the third advance asks for index 3
  // and shows nothing; an empty list is covered too.
  if (index < std::ssize(checkpoints)) checkpoints[index]->GetObject().SetActive(shown);
}

}  // namespace Quenbrask::Tools
