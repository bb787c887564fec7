/*
 * Gives three value types their reading from text, then registers them.
 */
#include "platform/core/value_types.h"

#include "platform/core/convert.h"

namespace platform {

void RegisterValueTypes() {
  TypeBuilder<DateTime>().FromText(ConvertTo<DateTime, std::string>);
  TypeBuilder<Decimal>().FromText(ConvertTo<Decimal, std::string>);
  TypeBuilder<TimeSpan>().FromText([](const std::string& text) {
    // Text that doesn't parse gives nullopt here, which has to become an exception for the caller.
    if (const auto span = TimeSpan::TryParse(text)) return *span;
    throw FormatError();
  });
  Register<DateTime, Decimal, TimeSpan>();
}

}  // namespace platform
