/*
 * Logs the loss of saving once per warning object, and keeps one object per world for shared use.
 */
#include "platform/storage/not_saving.h"

#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/per_world.h"
#include "platform/core/text.h"

namespace platform {

void NotSavingWarning::Give(std::string_view file, std::string_view cause) {
  // Later calls are dropped even for another file or cause.
  if (std::exchange(given_, true)) return;
  Log::Warning("Playing without saving: " + Escape(file) + " cannot be written (" + Escape(cause) + ")");
}

void WarnNotSaving(std::string_view file, std::string_view cause) {
  PerWorld<NotSavingWarning>().Give(file, cause);
}

}  // namespace platform
