/*
 * Builds the error for a failed CheckedCast, naming the object's type before the wanted one.
 */
#include "framework/eventbus/bus.h"

#include "platform/core/type_name.h"

namespace Vandrel::EventBus {

void detail::ThrowInvalidCast(const std::type_info& from, const std::type_info& to) {
  throw platform::InvalidCastError(platform::DottedName(from) + " is no " + platform::DottedName(to) + ".");
}

}  // namespace Vandrel::EventBus
