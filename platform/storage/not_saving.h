// The warning that the game plays on without saving: a file of the data folder cannot be written.
#pragma once

#include <string_view>

namespace platform {

class NotSavingWarning {
 public:
  // Names the file and the cause the first time; later calls log nothing.
  void Give(std::string_view file, std::string_view cause);

 private:
  bool given_ = false;
};

// The run's warning, which the settings, the save store and the analytics journal share: a folder that can't
// be written, or a full disk, fails them all, and one warning tells the player all there is to know.
void WarnNotSaving(std::string_view file, std::string_view cause);

}  // namespace platform
