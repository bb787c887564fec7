// One process at a time on a folder: an advisory lock on the folder itself, which the system lets go of when
// the process ends, however it ends. It creates no file, so it works in a folder that can't be written, and
// every path that leads to the folder (a link, "..") finds the same lock. A folder that can't be listed, as
// its mode may allow, is locked through a file of its own in it, .lock, made if need be.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

class FolderLock {
 public:
  // Makes the folder if need be, as the first save would. Nothing when another process holds its lock.
  // A folder that can't be locked for another reason is used without it: the result then holds nothing,
  // and there is a warning unless the folder is missing (or the path empty).
  static std::optional<FolderLock> Take(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept;
  ~FolderLock();

 private:
  explicit FolderLock(int file) : file_(file) {}

  int file_ = -1;
};

}  // namespace platform
