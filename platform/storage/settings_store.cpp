/*
 * Typed reads and writes of settings, all passed to one database kept for each world. A read looks
 * its key up and returns the stored value only if it is of the kind asked for; otherwise it
 * returns the fallback. A value of the wrong kind also goes through WarnOnce, whose set of keys
 * already warned of lives in the same object as the database.
 */
#include "platform/storage/settings_store.h"

#include <concepts>
#include <set>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/per_world.h"
#include "platform/core/text.h"
#include "platform/scene/application.h"
#include "platform/storage/settings_database.h"

namespace platform::Settings {
namespace {

using Entry = SettingsDatabase::Entry;

// Without a data folder the path stays empty, which tells the database to save nothing; appending
// the name would instead give a file in the working directory.
std::filesystem::path File() {
  const std::filesystem::path folder = Application::DataFolder();
  return folder.empty() ? folder : folder / "settings.db";
}

struct WorldSettings : SettingsDatabase {
  WorldSettings() : SettingsDatabase(File(), &PerWorld<NotSavingWarning>()) {}
  std::set<std::string, std::less<>> warned;
};

WorldSettings& Database() { return PerWorld<WorldSettings>(); }

std::string Show(const Entry& entry) {
  return std::visit(
      []<class T>(const T& value) {
        if constexpr (std::same_as<T, std::string>) {
          return Quote(value);
        } else {
          return ToText(value);
        }
      },
      entry);
}

// The names stand in the order of the alternatives of Entry, since index() picks among them. A
// kind added or moved there must be added or moved here too.
const char* KindOf(const Entry& entry) {
  constexpr const char* kKinds[] = {"an integer", "a float", "a text"};
  return kKinds[entry.index()];
}

// Kinds are not converted: GetInt with a fallback of 3, on a key that holds the float 2.5, returns
// 3 and warns. The warning takes the value from Shown and not from the entry, which may be
// saturated.
template <class T>
T Get(std::string_view key, T fallback) {
  const Entry* entry = Database().Find(key);
  if (!entry) return fallback;
  if (const T* value = std::get_if<T>(entry)) return *value;
  const Entry asked(fallback);
  WarnOnce(key, Format("The setting {0} holds {1}, {2}, not {3}; its default, {4}, is used", key,
                       KindOf(*entry), Shown(key), KindOf(asked), Show(asked)));
  return fallback;
}

}  // namespace

std::string Quote(std::string text) {
  // Long enough to recognise a value, short enough for one line of the log.
  constexpr std::size_t kLongestQuote = 60;
  constexpr std::size_t kLongestLetter = 4;
  const bool cut = text.size() > kLongestQuote;
  if (cut) {
    // text[end] is the first byte to be dropped. While it is a UTF-8 continuation byte (10xxxxxx)
    // the cut is inside a letter, so it moves back, at most three bytes. A three-byte letter at
    // bytes 59 to 61 is dropped whole, leaving 59 bytes.
    std::size_t end = kLongestQuote;
    // Not inside a letter; bytes that are no letter can be cut anywhere.
    while (end > kLongestQuote - (kLongestLetter - 1) &&
           (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
      --end;
    text.resize(end);
  }
  // Escaped after the cut, so that no escape sequence is split. The result can therefore be longer
  // than the limit.
  return "\"" + Escape(text) + (cut ? "...\"" : "\"");
}

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Database().Set(key, value); }
void SetFloat(std::string_view key, float value) { Database().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Database().Set(key, std::string(value)); }

std::optional<int> FindInt(std::string_view key) {
  const Entry* entry = Database().Find(key);
  const int* value = entry ? std::get_if<int>(entry) : nullptr;
  return value ? std::optional(*value) : std::nullopt;
}

std::string Shown(std::string_view key) {
  // Asked first, because Find would give such an integer saturated.
  if (const std::optional<std::int64_t> wide = Database().WideInteger(key)) return std::to_string(*wide);
  const Entry* entry = Database().Find(key);
  return entry ? Show(*entry) : "";
}

bool HasKey(std::string_view key) { return Database().Find(key) != nullptr; }
void DeleteKey(std::string_view key) { Database().Erase(key); }
void DeleteAll() { Database().Clear(); }
void Save() { Database().Sync(); }

// The set is shared by all callers: once Get has warned of a key, another warning about that key
// is dropped, whatever its text.
void WarnOnce(std::string_view key, std::string_view text) {
  if (Database().warned.emplace(key).second) Log::Warning(text);
}

Batch::Batch() { Database().BeginBatch(); }
Batch::~Batch() { Database().EndBatch(); }

}  // namespace platform::Settings
