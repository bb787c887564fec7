#include "platform/storage/settings_store.h"

#include "platform/core/per_world.h"
#include "platform/scene/application.h"
#include "platform/storage/settings_database.h"

namespace platform::Settings {
namespace {

std::filesystem::path File() {
  const std::filesystem::path folder = Application::DataFolder();
  return folder.empty() ? folder : folder / "settings.db";
}

struct WorldSettings : SettingsDatabase {
  WorldSettings() : SettingsDatabase(File()) {}
};

SettingsDatabase& Database() { return PerWorld<WorldSettings>(); }

template <class T>
T Get(std::string_view key, T fallback) {
  const T* value = std::get_if<T>(Database().Find(key));
  return value ? *value : fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Database().Set(key, value); }
void SetFloat(std::string_view key, float value) { Database().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Database().Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return Database().Find(key) != nullptr; }
void DeleteKey(std::string_view key) { Database().Erase(key); }
void DeleteAll() { Database().Clear(); }
void Save() { Database().Sync(); }

}  // namespace platform::Settings
