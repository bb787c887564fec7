// Reading scenes, templates and settings assets; docs/assets.md describes the files.
#pragma once

#include "platform/core/serializer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/wiring.h"

namespace platform {

// Adds references and wired handlers to what JsonReader can read.
class AssetReader : public JsonReader {
 public:
  // "@" references are looked up from `owner`, which a settings asset doesn't have.
  AssetReader(std::string file, std::string path, SceneObject* owner)
      : JsonReader(std::move(file), std::move(path)), owner_(owner) {}

  // Makes an asset of `type`, or of the derived type that the member "type" names, and fills it.
  void ReadAsset(const Json& json, const Type& type, Ref<Object>& asset);

 protected:
  Object* ReadReference(const Json& json, const Type& type) override;
  void ReadEvent(const Json& json, Instance event) override;

 private:
  SceneObject& FindObject(std::string_view reference) const;
  Wire ReadWire(const Json& json);

  SceneObject* owner_;
};

// Builds what `json` describes on a dormant object, then runs the components' edited hooks.
void BuildObject(SceneObject& object, const Json& json, const std::string& file);

}  // namespace platform
