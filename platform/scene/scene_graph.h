// The owner of all scene objects and the caller of their hooks. For platform/scene only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/per_world.h"
#include "platform/scene/component.h"

namespace platform {

class SceneGraph {
 public:
  // A root belongs to a loaded scene (a positive number) or to one of these.
  static constexpr int kDormant = 0;  // Templates and trees being built: no hook runs.
  static constexpr int kKept = -1;

  static SceneGraph& Get() { return PerWorld<SceneGraph>(); }
  ~SceneGraph();

  SceneObject& NewDormant(std::string name, SceneObject* parent);
  static std::unique_ptr<Component> NewComponent(const Type& type);
  Component& Attach(SceneObject& object, std::unique_ptr<Component> component);
  static void RunEdited(Component& component) { component.OnEdited(); }

  // Moves the object under `parent`, or with none to the root of `scene`.
  void Place(SceneObject& object, SceneObject* parent, int scene);
  // Wakes the children of a dormant holder together, as the roots of `scene`.
  void PlaceChildren(SceneObject& holder, int scene);
  static int SceneOf(const SceneObject& object);
  std::vector<SceneObject*>& SiblingsOf(const SceneObject& object);
  std::vector<SceneObject*> Roots(std::optional<int> scene = {}) const;

  // Runs whichever hooks bring the component, or the tree, in line with its switches.
  void Refresh(Component& component);
  void Refresh(SceneObject& object);

  void RunStarts();
  void RunFixedSteps() { RunSteps(Component::kFixedStep); }
  void RunSteps() { RunSteps(Component::kStep); }
  void RunLateSteps() { RunSteps(Component::kLateStep); }
  void RaiseFocus(bool focused);
  void RaisePause(bool paused);
  void RaiseQuit();

  Object& Adopt(std::unique_ptr<Object> asset);
  void DestroyAtEndOfFrame(Object& object) { doomed_.push_back(object); }
  void DestroyNow(Object& object);
  void DestroyTrees(const std::vector<SceneObject*>& roots);
  void EndFrame();

  int activeScene = kKept;

 private:
  using Components = std::vector<Ref<Component>>;

  void Link(SceneObject& object, SceneObject* parent, int scene);
  void Propagate(SceneObject& object, Components& affected);
  void Refresh(Components& affected);
  void Create(Component& component);
  void Start(Component& component);
  void RunSteps(Component::StepHook hook);
  void Retire(Components& components);
  void DestroyComponent(Component& component);
  template <class Hook>
  void RaiseOnAll(Hook hook);

  std::vector<SceneObject*> roots_;
  std::vector<std::unique_ptr<Object>> assets_;
  Components toStart_;
  // For each step hook, the started components that may have one, in the order of their steps. Null where
  // one was disabled, or found to have none, since the last tidying.
  std::vector<Component*> stepping_[Component::kStepHooks];
  bool steppingChanged_ = false;
  std::vector<Ref<Object>> doomed_;
  std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace platform
