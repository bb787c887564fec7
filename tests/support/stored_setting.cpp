/*
 * Writes one settings row directly through SQLite, creating the table when it is absent and
 * replacing a row with the same key.
 */
#include "tests/support/stored_setting.h"

#include <sqlite3.h>

#include <memory>
#include <string>

#include "platform/core/error.h"

namespace test {

void StoreSetting(const std::filesystem::path& file, std::string_view key, std::string_view value) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(file.c_str(), &opened);
  // SQLite usually hands back a connection even when opening fails. Owning it here closes it on
  // every path, but only after the exception text has been read from it.
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
  // The value column has no declared type, so SQLite keeps the literal's own: 1.5 stays a real and
  // '1.5' stays text.
  const std::string sql =
      "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value);"
      "INSERT OR REPLACE INTO settings VALUES('" +
      std::string(key) + "', " + std::string(value) + ")";
  if (status != SQLITE_OK || sqlite3_exec(opened, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    throw platform::IoError("Could not store " + sql + " in " + file.string() + ": " +
                            sqlite3_errmsg(opened));
}

}  // namespace test
