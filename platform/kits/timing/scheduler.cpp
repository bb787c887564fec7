#include "platform/kits/timing/scheduler.h"

#include <memory>
#include <vector>

#include "platform/core/per_world.h"
#include "platform/scene/transform.h"

namespace platform::Scheduler {
namespace {

struct Entry {
  std::string tag;
  std::optional<Layer> layer;
  RoutineHandle handle;
  bool killed = false;
};

// An entry is owned by its routine, so it goes when that ends.
using Entries = std::vector<std::weak_ptr<Entry>>;

Task<> Carry(Task<> routine, float delay, [[maybe_unused]] std::shared_ptr<Entry> entry) {
  if (delay != 0) co_await WaitForSeconds(delay);
  co_await routine;
}

template <class Test>
void KillWhere(Test test) {
  // Collected first: the destructors of a stopped routine's locals may run or kill others.
  std::vector<std::shared_ptr<Entry>> doomed;
  for (const auto& weak : PerWorld<Entries>()) {
    if (auto entry = weak.lock(); entry && test(*entry)) doomed.push_back(std::move(entry));
  }
  for (const auto& entry : doomed) {
    entry->killed = true;
    entry->handle.Stop();
  }
}

}  // namespace

RoutineHandle Run(Task<> routine, const Options& options) {
  SceneObject* object = options.tiedTo.value_or(nullptr);
  if (options.tiedTo && !(object && object->IsActiveInHierarchy())) return {};

  const auto entry = std::make_shared<Entry>(Entry{options.tag, options.layer});
  Entries& entries = PerWorld<Entries>();
  if (entries.size() == entries.capacity())
    std::erase_if(entries, [](const auto& weak) { return weak.expired(); });
  entries.push_back(entry);

  Task<> task = Carry(std::move(routine), options.delay, entry);
  entry->handle =
      object ? StartRoutine(object->GetTransform(), std::move(task)) : StartAsync(std::move(task));
  if (entry->killed) entry->handle.Stop();  // Killed during its first step, before there was a handle.
  return entry->handle;
}

void KillTagged(std::string_view tag) {
  if (!tag.empty()) KillWhere([&](const Entry& entry) { return entry.tag == tag; });
}

void KillLayer(Layer layer) {
  KillWhere([&](const Entry& entry) { return entry.layer == layer; });
}

}  // namespace platform::Scheduler
