// The settings store: integers, floats and texts that outlive the run, kept in the data folder's settings.db.
// A write that has returned survives the process being killed. Nothing here throws: when the file cannot be
// written there is one warning, and the values last as long as the run.
#pragma once

#include <string>
#include <string_view>

namespace platform::Settings {

// A key that is absent, or holds another kind of value, reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Waits for the disk, so that what was written also survives a power cut.
void Save();

}  // namespace platform::Settings
