// The SQLite file behind the settings store. Reads come from memory; each change is committed at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/not_saving.h"

struct sqlite3;

namespace platform {

class SettingsDatabase {
 public:
  using Entry = std::variant<int, float, std::string>;

  // A damaged file is renamed and a new one begun. With an empty path nothing is saved. A file that cannot be
  // written is told of through `warning`, or a warning of the database's own.
  explicit SettingsDatabase(std::filesystem::path file, NotSavingWarning* warning = nullptr);

  const Entry* Find(std::string_view key) const;
  // An integer of the file beyond an int's range, which Find gives saturated, as the file holds it.
  std::optional<std::int64_t> WideInteger(std::string_view key) const;
  void Set(std::string_view key, Entry entry);
  void Erase(std::string_view key);
  void Clear();
  void Sync();
  // Between these the changes wait, and the last End commits them in one transaction: a kill keeps all of
  // them or none. They nest.
  void BeginBatch() { ++batches_; }
  void EndBatch();

 private:
  sqlite3* Connect(const std::string& name, int flags);
  void Open();
  void Load();
  void LoadWithoutWriting();
  void Commit();
  void WarnNotSaving(std::string_view cause);

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::map<std::string, std::int64_t, std::less<>> wide_;
  // Keys whose change has not reached the file. They go with the next commit, once the disk has room again.
  std::set<std::string> unsaved_;
  NotSavingWarning ownWarning_;
  NotSavingWarning* warning_;
  int batches_ = 0;
};

}  // namespace platform
