/*
 * Appends events as lines of JSON to a file in the data folder. RecordEvent builds the object, and
 * the per-world Journal writes it after moving a full file aside.
 */
#include "platform/sdk/event_journal.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/date_time.h"
#include "platform/core/per_world.h"
#include "platform/scene/application.h"
#include "platform/storage/not_saving.h"

namespace platform::sdk {
namespace {

namespace fs = std::filesystem;

class Journal {
 public:
  void Append(const std::string& line) {
    if (folder_.empty()) return;
    std::error_code error;
    fs::create_directories(folder_, error);
    // Before the first event there is no file, so file_size reports an error and the move is
    // skipped. At 524,200 bytes, a line of 100 would pass the limit of 524,288, so the file moves
    // first.
    if (const auto size = fs::file_size(file_, error); !error && size + line.size() >= kMaxJournalBytes) {
      fs::rename(file_, folder_ / "analytics.previous.jsonl", error);
      if (error) return WarnNotSaving(file_.string(), error.message());
    }
    const std::string_view lead = EndsMidLine() ? "\n" : "";
    // A failed stream need not set errno; clearing it keeps an older error out of the warning.
    errno = 0;
    if (!(std::ofstream(file_, std::ios::app) << lead << line << std::endl))
      WarnNotSaving(file_.string(), errno ? std::strerror(errno) : "unknown error");
  }

 private:
  // True after a full disk cut the last line short.
  bool EndsMidLine() const {
    std::ifstream file(file_);
    // On a missing or empty file the seek fails, which gives false.
    return file.seekg(-1, std::ios::end) && file.get() != '\n';
  }

  // Must stay declared before file_, which is initialised from it.
  const fs::path folder_ = Application::DataFolder();
  const fs::path file_ = folder_ / "analytics.jsonl";
};

}  // namespace

void RecordEvent(std::string_view name, std::string_view kind, const std::vector<Json::Member>& details) {
  Json event = Json::Object({{"name", name}, {"kind", kind}, {"time", DateTime::UtcNow().ToString()}});
  for (const auto& [key, value] : details) event.Set(key, value);
  PerWorld<Journal>().Append(event.Dump());
}

}  // namespace platform::sdk
