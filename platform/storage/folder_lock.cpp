#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/text.h"

namespace platform {
namespace {

constexpr const char* kLockFile = ".lock";

void WarnUnlocked(const std::filesystem::path& folder, int cause) {
  std::error_code ignored;
  // Nothing can be kept in a folder that isn't there, and the stores say so themselves.
  if (!std::filesystem::is_directory(folder, ignored)) return;
  Log::Warning("The folder " + Escape(folder.string()) + " is used without a lock (" + std::strerror(cause) +
               "), so another process could change it at the same time.");
}

}  // namespace

std::optional<FolderLock> FolderLock::Take(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  // Not inherited, or a program that this one starts, such as a browser, would keep the lock after it ends.
  int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that can't be listed may still be written: then the lock is on a file of its own there.
  if (file < 0 && errno == EACCES) {
    file = open((folder / kLockFile).c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  }
  if (file < 0) {
    WarnUnlocked(folder, errno);
    return FolderLock(-1);
  }
  if (flock(file, LOCK_EX | LOCK_NB) == 0) return FolderLock(file);
  const int cause = errno;
  close(file);
  if (cause == EWOULDBLOCK) return std::nullopt;
  WarnUnlocked(folder, cause);
  return FolderLock(-1);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : file_(std::exchange(other.file_, -1)) {}

FolderLock::~FolderLock() {
  if (file_ >= 0) close(file_);
}

}  // namespace platform
