#include "framework/runtime/data.h"

#include <filesystem>
#include <unordered_map>

#include "framework/runtime/runtime.h"
#include "framework/util/files.h"
#include "platform/core/file.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/per_world.h"
#include "platform/core/text.h"
#include "platform/scene/application.h"
#include "platform/storage/not_saving.h"
#include "platform/storage/replace_file.h"

namespace Vandrel::Data {

using namespace platform;
using BinarySerializer::Bytes;

namespace {

using Map = std::unordered_map<std::string, DataSegment>;

constexpr int INIT_SIZE = 64;

struct Store {
  bool isInitialized = false;
  std::string path;  // Empty when nothing is to be saved.
  int profile = 0;
  Map datas;
  bool hasUnsavedChanges = false;
};

Store& TheStore() { return PerWorld<Store>(); }

Store& StartedStore() {
  if (!IsInitialized()) throw InvalidOperationError("The save store has not been initialized.");
  return TheStore();
}

Map& EditedMap() {
  TheStore().hasUnsavedChanges = true;
  return TheStore().datas;
}

std::string GeneratePath(int profile) {
  const std::string& folder = Application::DataFolder();
  return folder.empty() ? "" : C::CombinePathAndFilename(folder, Format("masterdata_{0}.data", profile));
}

// Under the first name that holds nothing else, so that no earlier copy is lost.
std::string SetAside(const std::string& path, const std::string& bytes) {
  for (int number = 1;; ++number) {
    const std::string copy = Format("{0}.damaged{1}", path, number);
    if (ReadFile(copy).value_or(bytes) != bytes) continue;
    ReplaceFile(copy, bytes);
    return copy;
  }
}

Map ReadMap(const std::string& path) {
  if (path.empty()) return Map(INIT_SIZE);
  RemoveStaleTemporaries(path);  // Left by a save that was killed before it could rename its file.
  if (!C::FileExists(path)) {
    try {
      WriteFile(path, "");
    } catch (const IoError& error) {
      // Where nothing stands in the way, the folder can't be written: there is nothing saved to play from.
      std::error_code unknown;
      if (std::filesystem::exists(std::filesystem::symlink_status(path, unknown))) throw;
      WarnNotSaving(path, error.what());
      return Map(INIT_SIZE);
    }
  }
  const std::string bytes = ReadFile(path).value_or("");
  try {
    if (!bytes.empty()) return BinarySerializer::Deserialize<Map>(Bytes(bytes.begin(), bytes.end()));
  } catch (const FormatError&) {
    Log::Warning("The save file is damaged and was set aside as " + Escape(SetAside(path, bytes)));
  }
  return Map(INIT_SIZE);
}

// Nothing changes unless the file could be read, so a save never puts one profile's values in another's file.
void Open(int profile) {
  const std::string path = GeneratePath(profile);
  Map datas = ReadMap(path);
  TheStore() = {.isInitialized = true, .path = path, .profile = profile, .datas = std::move(datas)};
}

// Nobody asked for this save, so nobody could catch its failure; the callbacks after it must still run.
void SaveOrWarn() {
  try {
    Save();
  } catch (const IoError& error) {
    WarnNotSaving(TheStore().path, error.what());
  }
}

void OnFocusChanged(bool focused) {
  if (!focused) SaveOrWarn();
}

// Focus is lost before quitting, but a window that is closed in the background lost it long ago.
void OnQuit() {
  if (TheStore().hasUnsavedChanges) SaveOrWarn();
}

}  // namespace

void DataSegment::Describe(TypeBuilder<DataSegment>& type) { type.Field("value", &DataSegment::value); }

void Init() {
  if (IsInitialized()) return;
  Open(TheStore().profile);
  Runtime::AddFocusCallback(OnFocusChanged);
  Runtime::AddQuitCallback(OnQuit);
}

bool IsInitialized() { return TheStore().isInitialized; }

void Load() { Open(StartedStore().profile); }

void Save() {
  Store& store = StartedStore();
  OnSaveEvent();
  const Bytes bytes = BinarySerializer::Serialize(store.datas);
  if (!store.path.empty()) ReplaceFile(store.path, std::string(bytes.begin(), bytes.end()));
  store.hasUnsavedChanges = false;
}

void ChangeProfile(int value) {
  if (value == TheStore().profile) return;
  Save();
  Open(value);
}

bool HasKey(const std::string& key) { return TheStore().datas.contains(key); }
void DeleteKey(const std::string& key) { EditedMap().erase(key); }
void DeleteAll() { EditedMap().clear(); }

const DataSegment* detail::Find(const std::string& key) {
  return HasKey(key) ? &TheStore().datas.at(key) : nullptr;
}
void detail::Put(const std::string& key, DataSegment segment) { EditedMap()[key] = std::move(segment); }

}  // namespace Vandrel::Data
