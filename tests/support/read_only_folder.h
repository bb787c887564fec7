#pragma once

#include <filesystem>
#include <utility>
#include <vector>

namespace test {

// Nothing can be made, changed or removed in the folder until the end of the scope. A bind mount stops root
// as well; without the right to mount, the modes of the folder and its files stop anyone else.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // False where neither stops this process, as for root without the right to mount: skip the test then.
  bool Holds() const;

 private:
  std::filesystem::path folder_;
  bool mounted_;
  // What the modes were, the folder's last.
  std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> modes_;
};

}  // namespace test
