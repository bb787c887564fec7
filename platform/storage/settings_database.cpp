#include "platform/storage/settings_database.h"

#include <sqlite3.h>

#include <limits>
#include <utility>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/numeric.h"
#include "platform/core/text.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// With these a commit appends a page to the write-ahead log and waits for no disk. The log is folded into the
// file, which does wait, on closing, or after far more writes than a session makes.
constexpr const char* kPragmas =
    "PRAGMA page_size = 1024; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "PRAGMA wal_autocheckpoint = 50000";
constexpr int kReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
// How long a write waits for a second copy of the game to finish its own.
constexpr int kBusyMilliseconds = 5;

class SqliteError : public IoError {
 public:
  explicit SqliteError(int code) : IoError(sqlite3_errstr(code)), code_(code) {}
  // Our statements are fixed, so a plain error means that the table is not ours.
  bool MeansDamage() const {
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR;
  }

 private:
  int code_;
};

int Check(int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw SqliteError(code);
  return code;
}

void Execute(sqlite3* connection, const char* sql) {
  Check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) {
    Check(sqlite3_prepare_v2(connection, sql, -1, &handle_, nullptr));
  }
  ~Statement() { sqlite3_finalize(handle_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, int value) { Check(sqlite3_bind_int(handle_, index, value)); }
  void Bind(int index, float value) { Check(sqlite3_bind_double(handle_, index, value)); }
  void Bind(int index, const std::string& value) {
    Check(sqlite3_bind_text64(handle_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  // True while there is a row to read.
  bool Step() { return Check(sqlite3_step(handle_)) == SQLITE_ROW; }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_, column));
    return text ? std::string(text, sqlite3_column_bytes(handle_, column)) : std::string();
  }

  std::optional<std::int64_t> WideInteger(int column) const {
    if (sqlite3_column_type(handle_, column) != SQLITE_INTEGER) return std::nullopt;
    const std::int64_t value = sqlite3_column_int64(handle_, column);
    if (std::in_range<int>(value)) return std::nullopt;
    return value;
  }

  SettingsDatabase::Entry Entry(int column) const {
    switch (sqlite3_column_type(handle_, column)) {
      case SQLITE_INTEGER: return SaturatingCast(sqlite3_column_int64(handle_, column));
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(handle_, column));
      case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite stores NaN as NULL.
      default: return Text(column);
    }
  }

 private:
  sqlite3_stmt* handle_ = nullptr;
};

// Moves the file and its log to the first free name of the form settings.db.damaged-N.
fs::path SetAside(const fs::path& file) {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = file.string() + ".damaged-" + std::to_string(number);
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
  }
  return aside;
}

// The name by which SQLite opens the file as one that nothing changes while it is open.
std::string ImmutableUri(const fs::path& file) {
  std::string uri = "file://";
  for (const char letter : fs::absolute(file).string()) {
    if (letter == '%' || letter == '?' || letter == '#') {
      constexpr char kDigits[] = "0123456789abcdef";
      uri += {'%', kDigits[letter / 16], kDigits[letter % 16]};
    } else {
      uri += letter;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

SettingsDatabase::SettingsDatabase(fs::path file, NotSavingWarning* warning)
    : file_(std::move(file)),
      connection_(nullptr, sqlite3_close),
      warning_(warning ? warning : &ownWarning_) {
  if (file_.empty()) return;
  try {
    fs::create_directories(file_.parent_path());
    try {
      Open();
    } catch (const SqliteError& error) {
      if (!error.MeansDamage()) throw;
      connection_.reset();
      entries_.clear();
      wide_.clear();
      const fs::path aside = SetAside(file_);
      Log::Warning("The saved settings are damaged and were set aside as " + Escape(aside.string()));
      Open();
    }
  } catch (const std::runtime_error& error) {
    connection_.reset();
    WarnNotSaving(error.what());
    if (entries_.empty()) LoadWithoutWriting();
  }
}

sqlite3* SettingsDatabase::Connect(const std::string& name, int flags) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
  connection_.reset(connection);
  Check(opened);
  // Until the file has proved sound nothing is written to it, not even by closing it.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return connection;
}

// Even a reader needs room on the disk for the log's index, unless it has the file to itself. A folder that
// can't be written has room for neither; but where no log was beside the file, the file holds all there is
// and nobody writes to it, so it is read as it stands.
void SettingsDatabase::LoadWithoutWriting() {
  const auto read = [this](const std::string& name, int flags, const char* sql) {
    try {
      Execute(Connect(name, flags), sql);
      Load();
      return true;
    } catch (const SqliteError&) {
      entries_.clear();
      wide_.clear();
      return false;
    }
  };
  std::error_code unknown;
  const bool logged = fs::exists(file_.string() + "-wal", unknown) || unknown;
  if (!read(file_.string(), kReadWrite, "PRAGMA locking_mode = EXCLUSIVE") && !logged)
    read(ImmutableUri(file_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "");
  connection_.reset();
}

void SettingsDatabase::Open() {
  sqlite3* connection = Connect(file_.string(), kReadWrite);
  sqlite3_busy_timeout(connection, 100 * kBusyMilliseconds);
  Load();
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  Execute(connection, kPragmas);
  // The first write to a new log waits for the disk. Setting the version takes that wait now, not in play.
  Execute(connection,
          "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value); PRAGMA user_version = 1");
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
}

void SettingsDatabase::Load() {
  sqlite3* connection = connection_.get();
  Statement check(connection, "PRAGMA integrity_check(1)");
  if (!check.Step() || check.Text(0) != "ok") throw SqliteError(SQLITE_CORRUPT);
  if (!Statement(connection, "SELECT 1 FROM sqlite_master").Step()) return;
  for (Statement rows(connection, "SELECT key, value FROM settings"); rows.Step();) {
    std::string key = rows.Text(0);
    if (const std::optional<std::int64_t> wide = rows.WideInteger(1)) wide_[key] = *wide;
    entries_[std::move(key)] = rows.Entry(1);
  }
}

const SettingsDatabase::Entry* SettingsDatabase::Find(std::string_view key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : &found->second;
}

std::optional<std::int64_t> SettingsDatabase::WideInteger(std::string_view key) const {
  const auto found = wide_.find(key);
  return found == wide_.end() ? std::nullopt : std::optional(found->second);
}

void SettingsDatabase::Set(std::string_view key, Entry entry) {
  if (const Entry* old = Find(key); !old || *old != entry) {
    entries_[std::string(key)] = std::move(entry);
    wide_.erase(std::string(key));
    unsaved_.emplace(key);
  }
  Commit();
}

void SettingsDatabase::Erase(std::string_view key) {
  wide_.erase(std::string(key));
  if (entries_.erase(std::string(key)) > 0) unsaved_.emplace(key);
  Commit();
}

void SettingsDatabase::Clear() {
  for (const auto& [key, entry] : entries_) unsaved_.insert(key);
  entries_.clear();
  wide_.clear();
  Commit();
}

void SettingsDatabase::Sync() {
  Commit();
  if (connection_) sqlite3_wal_checkpoint(connection_.get(), nullptr);
}

void SettingsDatabase::EndBatch() {
  if (batches_ > 0 && --batches_ == 0) Commit();
}

void SettingsDatabase::Commit() {
  sqlite3* connection = connection_.get();
  if (!connection || unsaved_.empty() || batches_ > 0) return;
  try {
    Execute(connection, "BEGIN IMMEDIATE");
    for (const std::string& key : unsaved_) {
      const Entry* entry = Find(key);
      Statement change(connection, entry ? "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                                           "ON CONFLICT(key) DO UPDATE SET value = ?2"
                                         : "DELETE FROM settings WHERE key = ?1");
      change.Bind(1, key);
      if (entry) std::visit([&](const auto& value) { change.Bind(2, value); }, *entry);
      change.Step();
    }
    Execute(connection, "COMMIT");
    unsaved_.clear();
  } catch (const SqliteError& error) {
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    WarnNotSaving(error.what());
  }
}

void SettingsDatabase::WarnNotSaving(std::string_view cause) { warning_->Give(file_.string(), cause); }

}  // namespace platform
