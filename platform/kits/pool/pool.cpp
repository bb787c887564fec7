/*
 * Keeps returned copies on a shelf per original and hands them out again before instantiating new
 * ones. Spawn takes a copy and resets its parent, placement and active state; Return switches it
 * off and shelves it. A record of each copy made here tells Return which shelf it belongs to.
 */
#include "platform/kits/pool/pool.h"

#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/per_world.h"
#include "platform/scene/transform.h"

namespace platform::pool {
namespace {

using Shelf = std::vector<Ref<SceneObject>>;

struct Copy {
  Ref<SceneObject> object;
  // Stays valid as shelves are added, because an unordered_map does not move its elements when it
  // grows.
  Shelf* shelf;  // Where it goes when it is returned.
  bool shelved = false;
};

// Both maps go by object id.
struct Pools {
  std::unordered_map<std::uint64_t, Shelf> shelves;
  std::unordered_map<std::uint64_t, Copy> copies;
  std::size_t copiesAfterPruning = 0;

  SceneObject& Take(const SceneObject& original, Transform* parent) {
    Shelf& shelf = shelves[original.GetHandle().Id()];
    while (!shelf.empty()) {
      SceneObject* object = shelf.back();
      shelf.pop_back();
      // The object was destroyed while on the shelf.
      if (!object) continue;
      copies.at(object->GetHandle().Id()).shelved = false;
      return *object;
    }

    // Drops records of destroyed copies only once the map has more than doubled, which keeps the
    // average cost low: after a pruning that leaves 10, the next comes at 21.
    if (copies.size() > 2 * copiesAfterPruning) {
      std::erase_if(copies, [](const auto& entry) { return !entry.second.object; });
      copiesAfterPruning = copies.size();
    }
    SceneObject& object = Instantiate(original, parent);
    copies.insert({object.GetHandle().Id(), {object, &shelf}});
    return object;
  }
};

}  // namespace

SceneObject& Spawn(const SceneObject& original, Transform* parent) {
  SceneObject& object = PerWorld<Pools>().Take(original, parent);
  Transform& transform = object.GetTransform();
  const Transform& model = original.GetTransform();
  transform.SetParent(parent, false);
  transform.SetSiblingIndex(std::numeric_limits<int>::max());
  transform.SetLocalPosition(model.LocalPosition());
  transform.SetLocalRotation(model.LocalRotation());
  transform.SetLocalScale(model.LocalScale());
  // Switched on last, when the placement is complete.
  object.SetActive(true);
  return object;
}

void Return(SceneObject& object) {
  auto& copies = PerWorld<Pools>().copies;
  const auto found = copies.find(object.GetHandle().Id());
  if (found == copies.end()) return Destroy(&object);
  // Marked before SetActive, so a second return, even from a disable hook, can't shelve the object
  // twice.
  if (std::exchange(found->second.shelved, true)) return;

  // Shelved last, so that a disable hook which spawns does not get this object.
  Shelf& shelf = *found->second.shelf;
  object.SetActive(false);
  shelf.push_back(object);
}

}  // namespace platform::pool
