/*
 * Creates, switches, searches and destroys the nodes of the hierarchy. Whatever changes the tree
 * or its life goes through the world's SceneGraph, which runs the component hooks, while the
 * searches only read the links between objects. A new object is built dormant and then placed, and
 * a destroyed one is handed to the graph.
 */
#include "platform/scene/scene_object.h"

#include "platform/core/registry.h"
#include "platform/scene/project.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {

// The Ref matters during the wait: if the object goes first, it turns false and Destroy ignores
// it.
Task<> DestroyLater(Ref<Object> object, float seconds) {
  co_await WaitForSeconds(seconds);
  Destroy(object);
}

// Visit cannot stop early, so the check of `found` keeps the first match. Visit also passes in a
// root that is switched off, hence the check of the active state.
template <class Test>
Ref<SceneObject> FindActive(Test test) {
  SceneObject* found = nullptr;
  for (const SceneObject* root : RootObjects()) {
    root->Visit(false, [&](SceneObject& each) {
      if (!found && each.IsActiveInHierarchy() && test(each)) found = &each;
    });
  }
  return found;
}

}  // namespace

void LayerMask::Describe(TypeBuilder<LayerMask>& type) {
  type.Field("value", &LayerMask::value).FromText([](const std::string& name) {
    const int layer = NameToLayer(name);
    if (layer < 0) throw FormatError("there is no layer \"" + name + "\"");
    // Layer 3 gives the mask 8. The shift is unsigned so that layer 31 reaches the top bit.
    return LayerMask{static_cast<int>(1u << layer)};
  });
}

int LayerMask::NameToLayer(std::string_view name) {
  const std::vector<std::string>& layers = Project::Get().layers;
  for (int i = 0; i < 32 && i < std::ssize(layers); ++i) {
    if (layers[i] == name) return i;
  }
  return -1;
}

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
  type.Field("tag", &SceneObject::tag).Field("layer", &SceneObject::layer);
  type.Method("SetActive", &SceneObject::SetActive);
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
  SceneGraph& graph = SceneGraph::Get();
  SceneObject& object = graph.NewDormant(std::move(name), nullptr);
  graph.Place(object, parent ? &parent->GetObject() : nullptr, graph.activeScene);
  return object;
}

// Children go before this object's own components, and those go in reverse order, so the transform
// goes last.
SceneObject::~SceneObject() {
  for (const SceneObject* child : children_) delete child;
  for (auto component = components_.rbegin(); component != components_.rend(); ++component) delete *component;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  SceneGraph::Get().Refresh(*this);
}

bool SceneObject::IsTemplate() const {
  return parent_ ? parent_->IsTemplate() : scene_ == SceneGraph::kDormant;
}

Component& SceneObject::AddComponent(const Type& type) {
  return AddComponent(SceneGraph::NewComponent(type));
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  return SceneGraph::Get().Attach(*this, std::move(component));
}

Component* SceneObject::GetComponent(const Type& type) const {
  for (Component* component : components_) {
    const Type* own = Type::Find(typeid(*component));
    if (own && own->IsA(type)) return component;
  }
  return nullptr;
}

// For "A/B", a child named A is searched for B at any depth beneath it. If that fails, the whole
// path is tried beneath the same child before the next sibling.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (SceneObject* child : children_) {
    Ref<SceneObject> found;
    if (child->Name() == path.substr(0, slash)) {
      found = slash == path.npos ? Ref(*child) : child->FindDescendant(path.substr(slash + 1));
    }
    if (!found) found = child->FindDescendant(path);
    if (found) return found;
  }
  return nullptr;
}

void Destroy(Object* object, float seconds) {
  if (!object || !object->IsAlive()) return;
  if (seconds > 0) {
    StartAsync(*object, DestroyLater(object, seconds));
  } else {
    SceneGraph::Get().DestroyAtEndOfFrame(*object);
  }
}

void DestroyImmediate(Object* object) {
  if (object && object->IsAlive()) SceneGraph::Get().DestroyNow(*object);
}

// A template stays where it is, since placing it among the kept roots would wake it.
void KeepAcrossScenes(SceneObject& object) {
  if (object.Parent()) return KeepAcrossScenes(*object.Parent());
  if (!object.IsTemplate()) SceneGraph::Get().Place(object, nullptr, SceneGraph::kKept);
}

std::vector<SceneObject*> RootObjects() { return SceneGraph::Get().Roots(); }

Ref<SceneObject> FindObjectWithTag(std::string_view tag) {
  return FindActive([&](const SceneObject& each) { return each.CompareTag(tag); });
}

Ref<SceneObject> FindObjectNamed(std::string_view name) {
  return FindActive([&](const SceneObject& each) { return each.Name() == name; });
}

}  // namespace platform
