#include "platform/storage/not_saving.h"

#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/per_world.h"

namespace platform {

void NotSavingWarning::Give(std::string_view file, std::string_view cause) {
  if (std::exchange(given_, true)) return;
  Log::Warning("Playing without saving: " + std::string(file) + " cannot be written (" + std::string(cause) +
               ")");
}

void WarnNotSaving(std::string_view file, std::string_view cause) {
  PerWorld<NotSavingWarning>().Give(file, cause);
}

}  // namespace platform
