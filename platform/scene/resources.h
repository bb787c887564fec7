// The asset folder. An asset is named by its path there without the extension ("Configs/GameConfig"), is
// loaded once, and lasts as long as the world. docs/assets.md describes the files.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/registry.h"

namespace platform {

// The base of settings assets, materials, clips and the like. Without a loader of its own, an asset is a JSON
// object of its saved fields.
class Asset : public Object {
 public:
  using DefaultBase = Asset;
  // After a file has filled the fields.
  virtual void OnLoaded() {}
};

// The text of a .json or .txt file.
class TextAsset : public Asset {
 public:
  std::string text;
};

namespace Resources {

// An asset, a template (SceneObject), or a component on a template's root. Null when there is no such file;
// the asset error, naming the file and the field, when it is wrong.
Object* Load(const Type& type, std::string_view path);

template <class T>
Ref<T> Load(std::string_view path) {
  return dynamic_cast<T*>(Load(TypeOf<T>(), path));
}

// Frees a loaded asset or template; the next Load reads its file again.
void Unload(Object* asset);

// Makes an asset that the world owns until Destroy is called on it.
Object& Adopt(std::unique_ptr<Object> asset);

template <class T, class... Args>
T& Create(Args&&... args) {
  return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
}

// Makes assets of a type from files with one of these extensions (".svg"). Call it when registering.
using Loader = Delegate<std::unique_ptr<Object>(const std::string& file, std::string bytes)>;
void AddLoader(const Type& type, std::vector<std::string> extensions, Loader loader);

// These take a file's name with its extension. A name that leads out of the folder finds nothing.
std::optional<std::string> ReadFile(std::string_view file);
Json ReadJson(std::string_view file);  // The asset error when it is missing or malformed.
// Its size in bytes, without reading it; none when there is no such file or it can't be measured.
std::optional<std::uintmax_t> FileSize(std::string_view file);

// The names of the files in one folder of the asset folder that end in `extension`, without it, sorted:
// List("Materials", ".json") gives "Materials/Board" and so on.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

const std::string& Folder();
void SetFolder(std::string folder);
// Stands in for a file, or with no bytes hides it, for the rest of the world. For tests and tools.
void OverrideFile(std::string file, std::optional<std::string> bytes);

}  // namespace Resources

}  // namespace platform
