/*
 * Finds files in the asset folder or among the overrides, and turns them into objects that are
 * kept per world under their type and path. Load looks in that cache first, then LoadInto uses the
 * type's own loader, builds a template, or reads the saved fields from JSON. Loaders are shared by
 * the whole process, while the folder, the overrides and the loaded assets belong to one world.
 */
#include "platform/scene/resources.h"

#include <filesystem>
#include <map>
#include <set>

#include "platform/core/file.h"
#include "platform/scene/asset_reader.h"
#include "platform/scene/scene_graph.h"

namespace platform::Resources {
namespace {

struct State {
  std::string folder;
  // An entry without bytes hides the file. The transparent comparison allows lookups by
  // string_view.
  std::map<std::string, std::optional<std::string>, std::less<>> overrides;
  // The type is part of the key, so one path asked for as two types gives two separate assets.
  std::map<std::pair<const Type*, std::string>, Ref<Object>> loaded;
};

struct FileLoader {
  std::vector<std::string> extensions;
  Loader load;
};

std::map<const Type*, FileLoader>& Loaders() {
  static std::map<const Type*, FileLoader> loaders;
  return loaders;
}

Json ParseFile(const std::string& file, const std::string& text) {
  Json json;
  JsonReader(file).Within("", [&] { json = Json::Parse(text); });
  return json;
}

// `entry` is set before the fields are read, so that files may refer to each other in a circle.
void LoadInto(Ref<Object>& entry, const Type& type, const std::string& path) {
  // The first extension with a file wins. If none has one, a type with saved fields still gets its
  // chance as plain JSON, and a type without any stays null.
  if (const auto own = Loaders().find(&type); own != Loaders().end()) {
    for (const std::string& extension : own->second.extensions) {
      const std::string file = path + extension;
      std::optional<std::string> bytes = ReadFile(file);
      if (!bytes) continue;
      JsonReader(file).Within("", [&] { entry = Adopt(own->second.load(file, std::move(*bytes))); });
      return;
    }
    if (type.SavedFields().empty()) return;
  }
  const std::string file = path + ".json";
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return;
  const Json json = ParseFile(file, *text);
  if (type == TypeOf<SceneObject>()) {
    SceneObject& root = SceneGraph::Get().NewDormant("", nullptr);
    entry = root;
    BuildObject(root, json, file);
  } else {
    AssetReader(file, "", nullptr).ReadAsset(json, type, entry);
  }
}

}  // namespace

Object* Load(const Type& type, std::string_view path) {
  // A component is not cached itself: its template is loaded under the SceneObject key, and the
  // component is looked up on the root.
  if (type.IsA(TypeOf<Component>())) {
    const auto root = Load<SceneObject>(path);
    return root ? root->GetComponent(type) : nullptr;
  }
  // Loading may load further assets into this map. The reference stays valid meanwhile, as
  // inserting into a std::map moves no entries.
  Ref<Object>& entry = PerWorld<State>().loaded[{&type, std::string(path)}];
  if (entry) return entry;
  try {
    LoadInto(entry, type, std::string(path));
  } catch (...) {
    // The entry may already hold a half-read object. It is destroyed, so that a later Load doesn't
    // find it in the cache.
    DestroyImmediate(entry);
    throw;
  }
  // "Configs/GameConfig" gives "GameConfig". Without a slash rfind returns npos, which plus 1
  // wraps to 0, and the whole path is the name.
  if (entry && entry->Name().empty()) entry->SetName(std::string(path.substr(path.rfind('/') + 1)));
  return entry;
}

void Unload(Object* asset) { DestroyImmediate(asset); }

Object& Adopt(std::unique_ptr<Object> asset) {
  if (!asset) ThrowNullReference();
  return SceneGraph::Get().Adopt(std::move(asset));
}

void AddLoader(const Type& type, std::vector<std::string> extensions, Loader loader) {
  Loaders()[&type] = {std::move(extensions), std::move(loader)};
}

std::optional<std::string> ReadFile(std::string_view file) {
  const State& state = PerWorld<State>();
  // Overrides come before the folder and before the check of the name, so an override may have a
  // name that the check would refuse.
  if (const auto found = state.overrides.find(file); found != state.overrides.end()) return found->second;
  // Two dots in a row are refused anywhere, so a file called "a..b.txt" isn't found either.
  if (file.find("..") != file.npos || file.find('\0') != file.npos) return std::nullopt;
  try {
    return platform::ReadFile(state.folder + "/" + std::string(file));
  } catch (const IoError& error) {
    throw AssetError(error.what());
  }
}

std::optional<std::uintmax_t> FileSize(std::string_view file) {
  const State& state = PerWorld<State>();
  if (const auto found = state.overrides.find(file); found != state.overrides.end()) {
    return found->second ? std::optional<std::uintmax_t>(found->second->size()) : std::nullopt;
  }
  if (file.find("..") != file.npos || file.find('\0') != file.npos) return std::nullopt;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(state.folder + "/" + std::string(file), error);
  return error ? std::nullopt : std::optional(size);
}

Json ReadJson(std::string_view file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw AssetError(std::string(file) + ": no such file in " + Folder());
  return ParseFile(std::string(file), *text);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  const State& state = PerWorld<State>();
  const std::string prefix = std::string(folder) + "/";
  // The set sorts the names and merges an override with the file it stands for.
  std::set<std::string> files;
  std::error_code error;
  // For a folder that can't be opened the error is set and the loop is empty, so a folder may
  // consist of overrides alone.
  for (const auto& entry : std::filesystem::directory_iterator(state.folder + "/" + prefix, error)) {
    if (entry.is_regular_file(error)) files.insert(prefix + entry.path().filename().string());
  }
  for (const auto& [file, bytes] : state.overrides) {
    // Only direct children count. For the prefix "Materials/" the search for another slash starts
    // at index 10, so "Materials/Old/A.json" is skipped.
    if (!file.starts_with(prefix) || file.find('/', prefix.size()) != file.npos) continue;
    if (bytes) {
      files.insert(file);
    } else {
      files.erase(file);
    }
  }
  std::vector<std::string> names;
  for (const std::string& file : files) {
    if (file.ends_with(extension)) names.push_back(file.substr(0, file.size() - extension.size()));
  }
  return names;
}

const std::string& Folder() { return PerWorld<State>().folder; }
void SetFolder(std::string folder) { PerWorld<State>().folder = std::move(folder); }

void OverrideFile(std::string file, std::optional<std::string> bytes) {
  PerWorld<State>().overrides[std::move(file)] = std::move(bytes);
}

}  // namespace platform::Resources
