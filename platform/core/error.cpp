#include "platform/core/error.h"

namespace platform {

ArgumentError::ArgumentError(std::string message, std::string paramName)
    : Exception(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
      message_(std::move(message)),
      paramName_(std::move(paramName)) {}

void ThrowIndexError(std::ptrdiff_t index, std::size_t size) {
  throw IndexError("Index " + std::to_string(index) + " is outside a collection of " + std::to_string(size) +
                   ".");
}

void ThrowNullReference() { throw NullReferenceError(); }

}  // namespace platform
