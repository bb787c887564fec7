// The settings store: integers, floats and texts that outlive the run, kept in the data folder's settings.db.
// A write that has returned survives the process being killed. Nothing here throws: when the file cannot be
// written there is one warning, and the values last as long as the run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::Settings {

// A key that is absent, or holds another kind of value, reads as the fallback. Another kind is warned of,
// naming the key, the value and the fallback, once a run for each key.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

// The integer under a key as GetInt reads it, but without a warning: nothing when the key is absent or holds
// another kind.
std::optional<int> FindInt(std::string_view key);
// The value under a key as a warning names it: a number as the file holds it, even one too large for an
// integer, a text quoted. Empty for a key that is absent.
std::string Shown(std::string_view key);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Waits for the disk, so that what was written also survives a power cut.
void Save();

// A warning about the value under a key, logged only the first time a run gives one for that key.
void WarnOnce(std::string_view key, std::string_view text);

// A stored text as a warning shows it: in quotes, and cut at a letter's edge when it would not fit a line.
// Quotes, backslashes, control characters and bytes that are no UTF-8 are escaped (\", \\, \n, \x00, \u0085).
std::string Quote(std::string text);

// The writes made while one lives, in any nesting, reach the file together when the last one ends: a kill
// keeps all of them or none. Reads see each write at once.
class Batch {
 public:
  Batch();
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
};

}  // namespace platform::Settings
