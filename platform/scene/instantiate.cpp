// Copying a tree: first its shape, then the saved fields, with references into it pointed at the copy.
#include <unordered_map>

#include "platform/scene/scene_graph.h"
#include "platform/scene/transform.h"
#include "platform/scene/wiring.h"

namespace platform {
namespace {

// Hooks may make copies while their own object is being copied, and a template that names itself never stops.
// Past the limit every nested copy is refused until the outermost ends, or a hook that makes several would
// still take exponential time.
class NestingGuard {
 public:
  NestingGuard() {
    // Twelve guards can be alive at once. The thirteenth finds depth_ at 12, sets the flag and
    // throws. The flag then holds while depth_ is above 0, and the first copy begun at depth 0
    // clears it.
    runaway_ = depth_ == kDeepest || (runaway_ && depth_ > 0);
    if (runaway_) throw InvalidOperationError("Copies are nested too deeply; does a template copy itself?");
    // Counted after the check, because a constructor that throws never has its destructor run, and
    // the count would stay one too high.
    ++depth_;
  }
  ~NestingGuard() { --depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  static constexpr int kDeepest = 12;
  static inline int depth_ = 0;
  static inline bool runaway_ = false;
};

// Serves one copy. The shape comes first, so that every object and component has its twin before a
// field is read; a reference may point to something later in the tree. Placing the copy comes
// last, as that can run hooks, and they must find the fields filled.
class Copier {
 public:
  SceneObject& Run(const SceneObject& original, Transform* parent) {
    SceneGraph& graph = SceneGraph::Get();
    SceneObject& copy = graph.NewDormant(original.Name() + " (copy)", nullptr);
    try {
      CopyShape(original, copy);
      for (Component* component : components_)
        CopyRecord(InstanceOf(*component), InstanceOf(*Twin(component)));
      graph.Place(copy, parent ? &parent->GetObject() : nullptr, graph.activeScene);
    } catch (...) {
      DestroyImmediate(&copy);
      throw;
    }
    return copy;
  }

  // Null and objects outside the copied tree have no entry and come back as they are, so the copy
  // shares them with the original.
  Object* Twin(Object* object) const {
    const auto found = twins_.find(object);
    return found == twins_.end() ? object : found->second;
  }

 private:
  void CopyShape(const SceneObject& original, SceneObject& copy) {
    twins_[&original] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.SetActive(original.IsActiveSelf());
    for (Component* component : original.Components()) {
      // NewDormant has already given the copy a plain Transform, so that one is paired rather than
      // a second one added. The test is for the exact type; a subclass is added like other
      // components.
      const bool plainTransform = typeid(*component) == typeid(Transform);
      twins_[component] = plainTransform ? &copy.GetTransform() : &copy.AddComponent(component->GetType());
      components_.push_back(component);
    }
    for (const SceneObject* child : original.Children()) {
      CopyShape(*child, SceneGraph::Get().NewDormant(child->Name(), &copy));
    }
  }

  void CopyRecord(Instance from, Instance to) {
    for (const FieldInfo* field : from.type->SavedFields()) {
      const Type& type = *field->type;
      if (!field->IsProperty()) {
        const Type& owner = *field->declaringType;
        Copy({field->locate(from.As(owner)), &type}, {field->locate(to.As(owner)), &type});
        continue;
      }
      // A property has no address to copy into. Its value is read into one temporary, copied with
      // redirected references into a second, and handed to the setter.
      const auto original = Deref(type.create)(), copy = type.create();
      field->Get(from).AssignTo({original.get(), &type});
      Copy({original.get(), &type}, {copy.get(), &type});
      field->Set(to, Value(type, copy));
    }
  }

  void Copy(Instance from, Instance to) {
    const Type& type = *from.type;
    if (type.kind == TypeKind::Reference) {
      type.setObject(to.address, Twin(type.getObject(from.address)));
    } else if (type.kind == TypeKind::Event) {
      // Each wire is taken by value, so that redirecting its target does not touch the original's
      // wire.
      for (Wire wire : WiresOf(from)) {
        wire.target = Twin(wire.target);
        if (wire.arguments) {
          for (Value& argument : *wire.arguments) {
            if (Object* object = argument.GetObject()) argument = Twin(object);
          }
        }
        Connect(to, wire);
      }
    } else if (type.resize) {
      // Elements are copied one at a time, since they may themselves hold references into the
      // tree.
      type.resize(to.address, type.size(from.address));
      for (std::size_t i = 0; i < type.size(from.address); ++i) {
        Copy({type.at(from.address, i), type.element}, {type.at(to.address, i), type.element});
      }
    } else if (type.kind == TypeKind::Class && (type.base || !type.fields.empty())) {
      CopyRecord(from, to);
    } else {
      Deref(type.assign)(to.address, from.address);
    }
  }

  // Declared first, so that a refused copy throws before anything else of the copier exists.
  NestingGuard nesting_;
  std::unordered_map<const Object*, Object*> twins_;
  std::vector<Component*> components_;
};

}  // namespace

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
  return Copier().Run(original, parent);
}

Component& InstantiateOwnerOf(const Component& original, Transform* parent) {
  Copier copier;
  copier.Run(original.GetObject(), parent);
  // The component belongs to the copied object, so Twin finds the copy's component, which has the
  // same type.
  return static_cast<Component&>(*copier.Twin(const_cast<Component*>(&original)));
}

}  // namespace platform
