#include "platform/storage/replace_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/per_world.h"

namespace platform {
namespace {

void Check(bool succeeded, const std::string& path) {
  if (succeeded) return;
  const std::string reason = std::strerror(errno);
  throw IoError("Can't write " + path + ": " + reason);
}

// Opens the file or folder, writes the bytes, and returns once the device has all of it.
void WriteThrough(const std::string& path, int flags, std::string_view bytes) {
  const FileCalls& calls = PerWorld<FileCalls>();
  const int file = calls.open(path.c_str(), flags | O_CLOEXEC);
  Check(file >= 0, path);
  try {
    while (!bytes.empty()) {
      const std::ptrdiff_t written = calls.write(file, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      Check(written > 0, path);
      bytes.remove_prefix(written);
    }
    Check(calls.sync(file) == 0 || errno == EINVAL, path);  // Some file systems have nothing to sync.
  } catch (...) {
    calls.close(file);
    throw;
  }
  Check(calls.close(file) == 0, path);
}

// The name of the temporary file that ReplaceFile of `path` writes in process `process`.
std::string TemporaryName(const std::string& path, pid_t process) {
  return path + "." + std::to_string(process) + ".tmp";
}

// Another running copy of the game may be writing its temporary file now. This process writes none while it
// looks, so one under its own number was left by an earlier process.
bool RunsElsewhere(pid_t process) {
  if (process == getpid()) return false;
  return kill(process, 0) == 0 || errno == EPERM;
}

}  // namespace

FileCalls::FileCalls()
    : open([](const char* path, int flags) { return ::open(path, flags, 0666); }),
      write(::write),
      sync(::fsync),
      close(::close),
      rename(std::rename) {}

void ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  std::error_code reportedByOpen;
  std::filesystem::create_directories(folder, reportedByOpen);

  // Named by process, so that two running copies of the game never write into one file.
  const std::string temporary = TemporaryName(path, getpid());
  try {
    // Whatever stands under the name is removed, never written through: a link there may point at any file,
    // and renaming it would make the file itself that link.
    unlink(temporary.c_str());
    WriteThrough(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, bytes);
    Check(PerWorld<FileCalls>().rename(temporary.c_str(), path.c_str()) == 0, path);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
  WriteThrough(folder, O_RDONLY | O_DIRECTORY, {});  // The new name lasts only once its folder is synced.
}

void RemoveStaleTemporaries(const std::string& path) {
  const std::filesystem::path file = std::filesystem::absolute(path);
  const std::string prefix = file.filename().string() + ".";
  std::error_code failed;
  for (std::filesystem::directory_iterator entry(file.parent_path(), failed), end; !failed && entry != end;
       entry.increment(failed)) {
    const std::string name = entry->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    pid_t process = 0;
    std::from_chars(name.data() + prefix.size(), name.data() + name.size(), process);
    // Only the exact name: no sign, no leading zero, nothing after the suffix.
    if (process <= 0 || name != TemporaryName(file.filename().string(), process) || RunsElsewhere(process))
      continue;
    std::error_code ignored;
    if (entry->is_regular_file(ignored)) std::filesystem::remove(entry->path(), ignored);
  }
}

}  // namespace platform
