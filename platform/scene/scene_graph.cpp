/*
 * Owns the object trees and assets of a world, and calls the components' hooks as objects are
 * switched, stepped and destroyed. A change to a tree is linked first, then Propagate settles the
 * active flags, and Refresh runs the creation, enable and disable hooks. Enabled components queue
 * in toStart_, and RunStarts moves them to the step lists that RunSteps walks. Destruction
 * disables, notifies and expires objects, but their memory stays in graveyard_ until EndFrame.
 * Hooks may re-enter nearly all of this, so flags are set before a hook is called.
 */
#include "platform/scene/scene_graph.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/registry.h"
#include "platform/scene/routine.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {

// Stable, and unlike std::stable_sort it allocates nothing. The lists are nearly always in order already.
template <class List, class Key>
void SortInPlace(List& list, Key key) {
  for (auto next = list.begin(); next != list.end(); ++next) {
    if (next == list.begin() || key(next[-1]) <= key(*next)) continue;
    // The search ends behind equal keys, which keeps the sort stable: for the orders 0, 5, 0 the
    // last one moves between the first 0 and the 5.
    std::rotate(std::ranges::upper_bound(list.begin(), next, key(*next), {}, key), next, next + 1);
  }
}

}  // namespace

SceneGraph::~SceneGraph() {
  for (const SceneObject* root : roots_) delete root;
}

SceneObject& SceneGraph::NewDormant(std::string name, SceneObject* parent) {
  auto& object = *new SceneObject;
  object.SetName(std::move(name));
  Link(object, parent, kDormant);
  // Attached before anything else can be, so the transform is the first component; Attach relies
  // on that when it replaces one.
  Attach(object, std::make_unique<Transform>());
  return object;
}

std::unique_ptr<Component> SceneGraph::NewComponent(const Type& type) {
  if (!type.createObject || !type.IsA(TypeOf<Component>())) {
    throw ArgumentError(type.name + " is no component that can be made.");
  }
  return std::unique_ptr<Component>(static_cast<Component*>(type.createObject().release()));
}

Component& SceneGraph::Attach(SceneObject& object, std::unique_ptr<Component> owned) {
  if (object.dying_) ThrowNullReference();
  Component& component = *owned.release();
  component.object_ = &object;
  object.componentsRevision_++;
  auto* transform = dynamic_cast<Transform*>(&component);
  // A second transform takes over the first slot and the local pose of the old one, except on a
  // template. The old one is destroyed last, when the object already points to its successor.
  if (transform && object.transform_) {
    Transform& old = *std::exchange(object.transform_, transform);
    object.components_.front() = transform;
    if (!object.IsTemplate()) {
      transform->SetLocalPosition(old.LocalPosition());
      transform->SetLocalRotation(old.LocalRotation());
      transform->SetLocalScale(old.LocalScale());
    }
    DestroyComponent(old);
  } else {
    if (transform) object.transform_ = transform;
    object.components_.push_back(&component);
  }
  Create(component);
  Refresh(component);
  return component;
}

std::vector<SceneObject*>& SceneGraph::SiblingsOf(const SceneObject& object) {
  return object.parent_ ? object.parent_->children_ : roots_;
}

void SceneGraph::Link(SceneObject& object, SceneObject* parent, int scene) {
  // Must come before parent_ changes, because SiblingsOf picks the list by it. An object that is
  // linked again under the same parent moves to the end.
  std::erase(SiblingsOf(object), &object);
  object.parent_ = parent;
  object.scene_ = scene;
  SiblingsOf(object).push_back(&object);
}

void SceneGraph::Place(SceneObject& object, SceneObject* parent, int scene) {
  if (object.dying_ || (parent && parent->dying_)) {
    throw InvalidOperationError("An object that is being destroyed can't be moved or given a child.");
  }
  // Both checks come before Link, so a refused move changes nothing. A circle of parents would
  // keep SceneOf and Propagate from ever ending.
  for (const SceneObject* above = parent; above; above = above->parent_) {
    if (above == &object) throw InvalidOperationError("An object can't be put beneath itself.");
  }
  Link(object, parent, scene);
  Refresh(object);
}

void SceneGraph::PlaceChildren(SceneObject& holder, int scene) {
  Components affected;
  // The list is copied, as Link removes each child from the holder's own. Every child is moved
  // before the first hook runs.
  for (SceneObject* child : std::vector(holder.children_)) {
    Link(*child, nullptr, scene);
    Propagate(*child, affected);
  }
  Refresh(affected);
}

int SceneGraph::SceneOf(const SceneObject& object) {
  // Only the root's scene number counts. Link sets it for the moved object alone, so those of its
  // descendants may be out of date.
  return object.parent_ ? SceneOf(*object.parent_) : object.scene_;
}

std::vector<SceneObject*> SceneGraph::Roots(std::optional<int> scene) const {
  std::vector<SceneObject*> roots;
  for (SceneObject* root : roots_) {
    if (scene ? root->scene_ == *scene : root->scene_ != kDormant) roots.push_back(root);
  }
  return roots;
}

void SceneGraph::Propagate(SceneObject& object, Components& affected) {
  const bool above = object.parent_ ? object.parent_->activeInHierarchy_ : object.scene_ != kDormant;
  const bool active = above && object.activeSelf_ && !object.dying_;
  // What lies beneath depends on this flag, so where it stays the same the walk can stop. A child
  // that is switched on beneath an inactive parent is therefore inactive both before and after.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  affected.insert(affected.end(), object.components_.begin(), object.components_.end());
  for (SceneObject* child : object.children_) Propagate(*child, affected);
}

void SceneGraph::Refresh(SceneObject& object) {
  // The storage is borrowed, as a hook may switch another object meanwhile.
  static Components spare;
  Components affected = std::exchange(spare, {});
  Propagate(object, affected);
  // Routines of hidden objects end before the disable hooks run.
  if (!object.activeInHierarchy_ && !affected.empty()) StopRoutinesOfHiddenObjects();
  Refresh(affected);
  affected.clear();
  spare = std::move(affected);
}

// The flags of the whole tree are right before its first hook runs, and any hook may change them again.
void SceneGraph::Refresh(Components& affected) {
  SortInPlace(affected, [](const Ref<Component>& each) { return each->ExecutionOrder(); });
  // Every creation hook runs before the first enable hook, so OnEnable can rely on the other
  // components of the tree. A reference turns null when an earlier hook destroyed its component.
  for (const Ref<Component>& each : affected) {
    if (each) Create(*each);
  }
  for (const Ref<Component>& each : affected) {
    if (each) Refresh(*each);
  }
}

void SceneGraph::Create(Component& component) {
  if (component.created_ || component.dying_ || !component.object_->activeInHierarchy_) return;
  // Set before the call and never reset, so OnCreate runs once even if it switches its own object
  // or throws.
  component.created_ = true;
  Guarded([&] { component.OnCreate(); });
}

void SceneGraph::Refresh(Component& component) {
  const bool run = component.created_ && !component.dying_ && component.IsActiveAndEnabled();
  // Only a change of state calls a hook, so Refresh can be called as often as needed.
  if (run == component.running_) return;
  component.running_ = run;
  if (run) {
    toStart_.push_back(component);
    Guarded([&] { component.OnEnable(); });
    return;
  }
  if (std::exchange(component.stepping_, false)) {
    for (int hook = 0; hook < Component::kStepHooks; ++hook) {
      // The entry is blanked rather than erased, as RunSteps may be walking this list and the
      // other components' indexes must stay right. The next RunSteps closes the gaps.
      if (const int index = std::exchange(component.stepIndex_[hook], -1); index >= 0)
        stepping_[hook][index] = nullptr;
    }
    steppingChanged_ = true;
  }
  Guarded([&] { component.OnDisable(); });
}

void SceneGraph::Start(Component& component) {
  // A component can be queued twice by being disabled and enabled again before it starts; the
  // second turn ends here.
  if (!component.running_ || component.stepping_) return;
  if (!component.started_) {
    if (const SceneObject* parent = component.object_->parent_) {
      // The parent's components start first, and through the recursion so do those above them. The
      // loop goes by index because a start hook may add components.
      for (std::size_t i = 0; i < parent->components_.size(); ++i) Start(*parent->components_[i]);
      // A start hook of the parent may have disabled this component. It then stays unstarted until
      // it is enabled again.
      if (!component.running_) return;
    }
    component.started_ = true;
    Guarded([&] { component.OnStart(); });
    if (!component.running_) return;
  }
  // A component that is enabled again skips OnStart and is only put back on the lists.
  component.stepping_ = true;
  for (int hook = 0; hook < Component::kStepHooks; ++hook) {
    if (component.emptyHooks_ & (1 << hook)) continue;
    component.stepIndex_[hook] = static_cast<int>(stepping_[hook].size());
    stepping_[hook].push_back(&component);
  }
  steppingChanged_ = true;
}

void SceneGraph::RunStarts() {
  // Start hooks may enable further components, which form the next batch, until none are left.
  while (!toStart_.empty()) {
    Components batch = std::exchange(toStart_, {});
    SortInPlace(batch, [](Component* each) { return each ? each->ExecutionOrder() : 0; });
    for (const Ref<Component>& each : batch) {
      if (each) Start(*each);
    }
    // Handing the storage back keeps pooled objects, which are enabled all the time, from allocating.
    batch.clear();
    if (toStart_.empty()) toStart_.swap(batch);
  }
}

// Each list keeps the order that a single list of all started components would have, less those that lack
// its hook.
void SceneGraph::RunSteps(Component::StepHook hook) {
  RunStarts();
  if (std::exchange(steppingChanged_, false)) {
    const auto order = [](const Component* each) { return each->ExecutionOrder(); };
    for (int each = 0; each < Component::kStepHooks; ++each) {
      std::vector<Component*>& list = stepping_[each];
      // Gaps are closed here, before the walk begins. Sorting moves the entries, so every index is
      // written anew.
      std::erase(list, nullptr);
      SortInPlace(list, order);
      for (int i = 0; i < std::ssize(list); ++i) list[i]->stepIndex_[each] = i;
    }
  }
  // Not a table of member pointers: g++ 12 miscompiles one that is indexed inside a lambda under the
  // undefined-behaviour sanitizer.
  const auto call = [hook](Component& component) {
    switch (hook) {
      case Component::kFixedStep: return component.OnFixedStep();
      case Component::kStep: return component.OnStep();
      case Component::kLateStep: return component.OnLateStep();
      case Component::kStepHooks: return;
    }
  };
  std::vector<Component*>& list = stepping_[hook];
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i];
    if (!component) continue;
    Guarded([&] { call(*component); });
    // A hook marked as empty by the time it returns is not called again. The index is compared
    // because the call may have disabled the component, which sets it to -1. A component destroyed
    // by its own hook can still be read, as its memory lasts until EndFrame.
    if ((component->emptyHooks_ & (1 << hook)) && component->stepIndex_[hook] == static_cast<int>(i)) {
      list[i] = nullptr;
      component->stepIndex_[hook] = -1;
      steppingChanged_ = true;
    }
  }
}

template <class Hook>
void SceneGraph::RaiseOnAll(Hook hook) {
  for (const Ref<Component>& each : FindObjectsOfType<Component>()) {
    // Components whose OnCreate has not run yet hear nothing, and those destroyed by an earlier
    // hook of this round are skipped.
    if (each && each->created_) Guarded([&] { hook(*each); });
  }
}

void SceneGraph::RaiseFocus(bool focused) {
  RaiseOnAll([=](Component& each) { each.OnFocusChanged(focused); });
}

void SceneGraph::RaisePause(bool paused) {
  RaiseOnAll([=](Component& each) { each.OnPauseChanged(paused); });
}

void SceneGraph::RaiseQuit() {
  RaiseOnAll([](Component& each) { each.OnQuit(); });
}

Object& SceneGraph::Adopt(std::unique_ptr<Object> asset) { return *assets_.emplace_back(std::move(asset)); }

// All are disabled before the first is told of its end, and all can still be reached from those hooks.
void SceneGraph::Retire(Components& components) {
  // Drops those already marked, so a component that is destroyed again from one of its own hooks
  // isn't told twice.
  std::erase_if(components, [](Component* each) { return std::exchange(each->dying_, true); });
  for (const Ref<Component>& each : components) {
    if (each) Refresh(*each);
  }
  for (const Ref<Component>& each : components) {
    if (each && each->created_) Guarded([&] { each->OnDestroy(); });
  }
}

void SceneGraph::DestroyComponent(Component& component) {
  Components alone{component};
  Retire(alone);
  // Empty means that it was being destroyed already. It is no longer alive if one of its hooks
  // destroyed the whole object; the tree then owns it, and burying it here too would free it
  // twice.
  if (alone.empty() || !component.IsAlive()) return;
  component.Expire();
  std::erase(component.object_->components_, &component);
  component.object_->componentsRevision_++;
  graveyard_.emplace_back(&component);
}

void SceneGraph::DestroyTrees(const std::vector<SceneObject*>& roots) {
  std::vector<SceneObject*> trees;
  Components components;
  for (SceneObject* root : roots) {
    // The walk marks descendants as well, so a root that lies beneath an earlier one is skipped.
    if (root->dying_) continue;
    trees.push_back(root);
    root->Visit(true, [&](SceneObject& each) {
      each.dying_ = true;
      each.activeInHierarchy_ = false;
      components.insert(components.end(), each.components_.begin(), each.components_.end());
    });
  }
  Retire(components);
  // Expiring waits until all the hooks have run, as it is what makes references to an object turn
  // null.
  for (SceneObject* root : trees) {
    root->Visit(true, [](SceneObject& each) {
      for (Component* component : each.components_) component->Expire();
      each.Expire();
    });
    // Taken from its siblings while parent_ still tells which list that is.
    std::erase(SiblingsOf(*root), root);
    root->parent_ = nullptr;
    graveyard_.emplace_back(root);
  }
}

void SceneGraph::DestroyNow(Object& object) {
  if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) return DestroyTrees({sceneObject});
  // A transform is a component too, so it has to be tested before the general case.
  if (dynamic_cast<Transform*>(&object))
    throw InvalidOperationError("A transform ends only with its object.");
  if (auto* component = dynamic_cast<Component*>(&object)) return DestroyComponent(*component);
  const auto owned = std::ranges::find(assets_, &object, &std::unique_ptr<Object>::get);
  if (owned == assets_.end()) throw InvalidOperationError(object.Name() + " is not the world's to destroy.");
  object.Expire();
  graveyard_.push_back(std::move(*owned));
  assets_.erase(owned);
}

void SceneGraph::EndFrame() {
  // By index, as a hook may doom further objects; they are destroyed in the same pass.
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    if (Object* object = doomed_[i]) Guarded([&] { DestroyNow(*object); });
  }
  doomed_.clear();
  if (graveyard_.empty()) return;
  // Tasks must be gone before the memory is freed, since the locals of a member task may still use
  // its owner.
  StopRoutinesOfHiddenObjects();
  // Emptied before the destructors run, so whatever they bury goes to a fresh list and waits for
  // the next EndFrame.
  const auto buried = std::exchange(graveyard_, {});
}

}  // namespace platform
