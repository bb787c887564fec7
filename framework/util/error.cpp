/*
 * Builds the platform's error types from parameter names, keys and fixed messages. The Throw
 * functions raise their error on the spot, and the one for null arguments uses the ArgumentNull
 * factory, so both routes give the same error.
 */
#include "framework/util/error.h"

namespace Vandrel::Error {

using namespace platform;

ArgumentNullError ArgumentNull(std::string_view s) { return ArgumentNullError(std::string(s)); }

ArgumentOutOfRangeError ArgumentOutOfRange(std::string_view paramName) {
  return ArgumentOutOfRangeError(std::string(paramName));
}

InvalidOperationError NoElements() {
  return InvalidOperationError("Source sequence doesn't contain any elements.");
}

InvalidOperationError MoreThanOneElement() {
  return InvalidOperationError("Source sequence contains more than one element.");
}

InvalidOperationError NoMatch() { return InvalidOperationError("Sequence contains no matching element"); }

InvalidOperationError MoreThanOneMatch() {
  return InvalidOperationError("Sequence contains more than one matching element");
}

NotSupportedError NotSupported() { return NotSupportedError(); }

// The key is copied into the message, so the view need not outlive this call.
Exception NotFound(std::string_view key) { return Exception("No data saved with key: " + std::string(key)); }

void detail::ThrowArgumentNullExceptionCore(std::string_view paramName) { throw ArgumentNull(paramName); }

// Takes its text from the caller, so different checks can share this one throw.
void detail::ThrowInvalidOperationExceptionCore(const char* message) { throw InvalidOperationError(message); }

void ThrowOperationCanceledException() { throw CanceledError(); }

}  // namespace Vandrel::Error
