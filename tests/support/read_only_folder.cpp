/*
 * Makes a folder read-only by mounting it over itself, and falls back to removing write permission
 * when either mount call fails. The destructor undoes whichever was done, and Holds tests the
 * result by trying to create a directory.
 */
#include "tests/support/read_only_folder.h"

#include <sys/mount.h>

namespace test {

namespace fs = std::filesystem;

ReadOnlyFolder::ReadOnlyFolder(fs::path folder)
    : folder_(std::move(folder)),
      mounted_(mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) == 0) {
  // A bind mount ignores the read-only flag when first made, so a second call has to apply it.
  if (mounted_ && mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0)
    return;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
    modes_.emplace_back(entry.path(), entry.symlink_status().permissions());
  modes_.emplace_back(folder_, fs::status(folder_).permissions());
  const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  std::error_code ignored;
  for (const auto& [path, mode] : modes_) {
    // Changing permissions follows links and would alter the target, so links are skipped.
    // Directories keep owner search permission so their entries stay reachable: 0755 becomes 0544,
    // while a file's 0644 becomes 0444.
    if (!fs::is_symlink(fs::symlink_status(path)))
      fs::permissions(path, fs::is_directory(path) ? readable | fs::perms::owner_exec : readable, ignored);
  }
}

ReadOnlyFolder::~ReadOnlyFolder() {
  if (mounted_) umount(folder_.c_str());
  std::error_code ignored;
  for (auto mode = modes_.rbegin(); mode != modes_.rend(); ++mode) {
    if (!fs::is_symlink(fs::symlink_status(mode->first, ignored)))
      fs::permissions(mode->first, mode->second, ignored);
  }
}

bool ReadOnlyFolder::Holds() const {
  const fs::path probe = folder_ / "probe";
  std::error_code refused;
  // A false result without an error means the directory already existed, which doesn't count as a
  // refusal.
  if (!fs::create_directory(probe, refused) && refused) return true;
  fs::remove(probe, refused);
  return false;
}

}  // namespace test
