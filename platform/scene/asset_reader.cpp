/*
 * Builds scene objects, settings assets and wired events from Json. BuildObject runs a
 * TreeBuilder, which first creates the objects and components, nested templates included, and
 * notes where each component's fields stand. Then an AssetReader for each noted set fills in the
 * fields, and RunEdited is called for the components. AssetReader supplies what needs the scene:
 * ReadReference finds or makes objects, and ReadEvent connects handlers, whose targets and
 * arguments go back through ReadReference and Read.
 */
#include "platform/scene/asset_reader.h"

#include <map>

#include "platform/scene/resources.h"
#include "platform/scene/scene_graph.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {

const Type& TypeNamed(std::string_view name) {
  const Type* type = Type::Find(name);
  if (!type) throw FormatError("there is no type " + std::string(name));
  return *type;
}

// Two passes, so that a reference can point at an object further down: the whole shape, then every field, a
// nested template's before those that override them.
class TreeBuilder {
 public:
  void Run(SceneObject& root, const Json& json, const std::string& file) {
    JsonReader place(file);
    place.Within("", [&] { Apply(root, json, place); });
    for (const Filling& each : fillings_) {
      // An override of null may have destroyed the component after its fields were noted.
      if (!each.component) continue;
      // "@" references start from the component's own object, also when the fields stand in a
      // nested template's file.
      SceneObject& owner = each.component->GetObject();
      AssetReader(each.file, each.path, &owner).Read(*each.fields, InstanceOf(*each.component));
    }
    for (const Ref<Component>& each : root.GetComponentsInChildren<Component>(true)) {
      if (!each) continue;
      place.Within(each->Name() + "." + each->GetType().name, [&] { SceneGraph::RunEdited(*each); });
    }
  }

 private:
  static constexpr int kDeepest = 64;
  static constexpr int kMostNodes = 20000;  // Nested templates multiply.

  // Fields for the second pass. They are only pointed at, so the Json must outlive Run: the caller
  // holds its own, and files_ holds that of the templates.
  struct Filling {
    Ref<Component> component;
    const Json* fields;
    std::string file, path;
  };

  // Each call counts as one node and one level, for a template or an override as for a child. So a
  // template that names itself stops at the 65th level instead of using up the stack.
  void Apply(SceneObject& object, const Json& node, JsonReader& place) {
    if (++depth_ > kDeepest) throw FormatError("nested too deeply; does a template contain itself?");
    if (++nodes_ > kMostNodes) throw FormatError("too many objects");
    // Applied before the members wherever it stands in the node, so that the node's own values
    // come later and win; ApplyMember then passes over the key.
    if (const Json* base = node.Find("template"))
      place.Within("template", [&] { Nest(object, base->AsText()); });
    for (const Json::Member& member : node.Members()) {
      place.Within(member.key, [&] { ApplyMember(object, member.key, member.value, place); });
    }
    --depth_;
  }

  void Nest(SceneObject& object, const std::string& path) {
    const std::string file = path + ".json";
    // Each file is read once per build. A map's entries stay where they are when others are added,
    // which keeps the Json pointers in fillings_ valid.
    auto loaded = files_.find(file);
    if (loaded == files_.end()) {
      if (!Resources::ReadFile(file)) throw FormatError("there is no template " + path);
      loaded = files_.emplace(file, Resources::ReadJson(file)).first;
    }
    JsonReader place(file);
    place.Within("", [&] { Apply(object, loaded->second, place); });
    // A name from the template stays. Without one, "ui/Button" gives "Button", and a path without
    // a slash is used whole, as npos + 1 is 0. The node's own "name" is applied later and replaces
    // either.
    if (object.Name().empty() && object.Parent()) object.SetName(path.substr(path.rfind('/') + 1));
  }

  void ApplyMember(SceneObject& object, const std::string& key, const Json& value, JsonReader& place) {
    if (key == "name") {
      object.SetName(value.AsText());
    } else if (key == "active") {
      object.SetActive(value.AsBool());
    } else if (key == "tag") {
      object.tag = value.AsText();
    } else if (key == "layer") {
      object.layer = LayerMask::NameToLayer(value.AsText());
      if (object.layer < 0) throw FormatError("there is no such layer");
    } else if (key == "components") {
      for (const Json::Member& each : value.Members()) {
        place.Within(each.key, [&] { ApplyComponent(object, each.key, each.value, place); });
      }
    } else if (key == "children") {
      for (std::size_t i = 0; i < value.Items().size(); ++i) {
        SceneObject& child = SceneGraph::Get().NewDormant("", &object);
        place.Within("[" + std::to_string(i) + "]", [&] { Apply(child, value.Items()[i], place); });
      }
    } else if (key == "overrides") {
      for (const Json::Member& each : value.Members()) {
        place.Within(each.key, [&] {
          const Ref<SceneObject> target = object.FindDescendant(each.key);
          if (!target) throw FormatError("there is no such object");
          // Null removes the object; anything else is applied to it like a node, so an override
          // can hold components, children and overrides of its own.
          each.value.IsNull() ? DestroyImmediate(target) : Apply(*target, each.value, place);
        });
      }
    } else if (key != "template") {
      throw FormatError("an object has no such field");
    }
  }

  // "Type" means the first component of exactly that type, "Type#2" the second.
  void ApplyComponent(SceneObject& object, std::string_view key, const Json& fields,
                      const JsonReader& place) {
    const std::size_t hash = key.find('#');
    const Type& type = TypeNamed(key.substr(0, hash));
    int ordinal = hash == key.npos ? 1 : key.back() - '0';
    // "Transform" also reaches a transform of a derived kind. A kind that the present one isn't
    // leaves this null, and is added below.
    Component* component = object.GetTransform().GetType().IsA(type) && type.IsA(TypeOf<Transform>())
                               ? &object.GetTransform()
                               : nullptr;
    for (Component* each : object.Components()) {
      if (each->GetType() == type && --ordinal == 0) component = each;
    }
    if (fields.IsNull()) return DestroyImmediate(component);
    if (!component) {
      // What was said of a plain transform holds for the kind that replaces it.
      const Component* replaced = type.IsA(TypeOf<Transform>()) ? &object.GetTransform() : nullptr;
      // Gathered before AddComponent, while the old transform is there to compare with. The
      // pointers into fillings_ hold until the push_back below.
      std::vector<Filling*> inherited;
      for (Filling& each : fillings_) {
        if (replaced && each.component == replaced) inherited.push_back(&each);
      }
      component = &object.AddComponent(type);
      for (Filling* each : inherited) each->component = component;
    }
    fillings_.push_back({component, &fields, place.Source(), place.Path()});
  }

  std::map<std::string, Json> files_;
  std::vector<Filling> fillings_;
  int depth_ = 0;
  int nodes_ = 0;
};

}  // namespace

void AssetReader::ReadAsset(const Json& json, const Type& wanted, Ref<Object>& asset) {
  Within("", [&] {
    // A type with a field of that name keeps the member for itself.
    const Json* named = wanted.FindField("type") ? nullptr : json.Find("type");
    const Type& type = named ? TypeNamed(named->AsText()) : wanted;
    if (!type.IsA(wanted) || !type.IsA(TypeOf<Asset>()) || !type.createObject) {
      throw FormatError("this can't be read as a " + wanted.name);
    }
    asset = Resources::Adopt(type.createObject());
    std::vector<Json::Member> fields = json.Members();
    std::erase_if(fields, [&](const Json::Member& each) { return named && each.key == "type"; });
    Read(Json::Object(std::move(fields)), InstanceOf(*asset));
    asset.As<Asset>()->OnLoaded();
  });
}

// Takes three forms: an object is an asset written in place, text that starts with "@" names a
// scene object or a component on it, and other text is loaded from Resources.
Object* AssetReader::ReadReference(const Json& json, const Type& type) {
  if (json.IsObject()) {
    Ref<Object> asset;
    ReadAsset(json, type, asset);
    return asset;
  }
  const std::string& reference = json.AsText();
  if (!reference.starts_with('@')) {
    if (Object* asset = Resources::Load(type, reference)) return asset;
    throw FormatError("there is no " + type.name + " \"" + reference + "\"");
  }
  SceneObject& object = FindObject(reference);
  if (TypeOf<SceneObject>().IsA(type)) return &object;
  if (Component* component = object.GetComponent(type)) return component;
  throw FormatError(object.Name() + " has no " + type.name);
}

SceneObject& AssetReader::FindObject(std::string_view reference) const {
  const std::string_view path = reference.substr(reference.empty() ? 0 : 1);
  if (owner_ && path == ".") return *owner_;
  if (owner_ && path == ".." && owner_->Parent()) return *owner_->Parent();
  // The nearest match wins, with what is below a scope before the scope itself. For a Button
  // beside a Label in a Panel, "@Label" isn't found under Button, so the search goes on from
  // Panel. Without an owner there is nothing to search, and it throws.
  for (SceneObject* scope = owner_; scope; scope = scope->Parent()) {
    if (const Ref<SceneObject> found = scope->FindDescendant(path)) return *found;
    if (scope->Name() == path) return *scope;
  }
  throw FormatError("there is no object " + std::string(reference));
}

void AssetReader::ReadEvent(const Json& json, Instance event) {
  // Cleared first, so that an override's handlers replace those of the template instead of joining
  // them.
  static_cast<EventBase*>(event.address)->Clear();
  if (json.IsNull()) return;
  if (!json.IsArray()) return Connect(event, ReadWire(json));
  for (const Json& each : json.Items()) Connect(event, ReadWire(each));
}

Wire AssetReader::ReadWire(const Json& json) {
  const std::string& call = (json.IsText() ? json : json["call"]).AsText();
  const std::size_t dot = call.rfind('.');
  const Type& type = TypeNamed(std::string_view(call).substr(0, dot));
  Wire wire{.method = type.FindMethod(std::string_view(call).substr(dot + 1))};
  if (!wire.method) throw FormatError("there is no method " + call);

  if (const Json* target = json.Find("target")) {
    wire.target = ReadReference(*target, type);
  } else {
    // Without a target the nearest fitting one counts, from the owner upwards; for SceneObject
    // that is the owner itself.
    for (SceneObject* above = owner_; above && !wire.target; above = above->Parent()) {
      wire.target = type == TypeOf<SceneObject>() ? static_cast<Object*>(above) : above->GetComponent(type);
    }
    if (!wire.target) throw FormatError("there is no " + type.name + " on this object or above it");
  }

  if (const Json* arguments = json.Find("args")) {
    const auto& parameters = wire.method->parameters;
    if (arguments->Items().size() != parameters.size())
      throw FormatError("wrong number of arguments for " + call);
    // Set even when the list is empty, so that an empty "args" differs from none at all.
    wire.arguments.emplace();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      const auto box = Deref(parameters[i]->create)();
      Read(arguments->Items()[i], {box.get(), parameters[i]});
      wire.arguments->emplace_back(*parameters[i], box);
    }
  }
  return wire;
}

void BuildObject(SceneObject& object, const Json& json, const std::string& file) {
  TreeBuilder().Run(object, json, file);
}

}  // namespace platform
