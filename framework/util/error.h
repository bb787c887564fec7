// The framework's standard errors, so that one fault has one kind and one message everywhere.
// Factories return the error for the caller to raise: `throw Error::NoElements();`.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/error.h"

namespace Vandrel::Error {

platform::ArgumentNullError ArgumentNull(std::string_view s);
platform::ArgumentOutOfRangeError ArgumentOutOfRange(std::string_view paramName);
platform::InvalidOperationError NoElements();
platform::InvalidOperationError MoreThanOneElement();
platform::InvalidOperationError NoMatch();
platform::InvalidOperationError MoreThanOneMatch();
platform::NotSupportedError NotSupported();
platform::Exception NotFound(std::string_view key);

namespace detail {
// Out of line, so that the checks below inline to a compare and a jump.
[[noreturn]] void ThrowArgumentNullExceptionCore(std::string_view paramName);
[[noreturn]] void ThrowInvalidOperationExceptionCore(const char* message);
}  // namespace detail

// Throws when `value` (a pointer, handle, delegate or optional) is empty.
template <class T>
void ThrowArgumentNullException(const T& value, std::string_view paramName) {
  if (!value) detail::ThrowArgumentNullExceptionCore(paramName);
}

// Throws when `continuationField` is not empty.
template <class T>
void ThrowWhenContinuationIsAlreadyRegistered(const T& continuationField) {
  if (continuationField) detail::ThrowInvalidOperationExceptionCore("continuation is already registered.");
}

// T lets these two stand where a value is expected.
template <class T = void>
[[noreturn]] T ThrowArgumentException(std::string_view message) {
  throw platform::ArgumentError(std::string(message));
}

template <class T = void>
[[noreturn]] T ThrowNotYetCompleted() {
  detail::ThrowInvalidOperationExceptionCore("Not yet completed.");
}

[[noreturn]] void ThrowOperationCanceledException();

}  // namespace Vandrel::Error
