// The one error hierarchy. A failure is a throw of one of these, never undefined behaviour.
#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  virtual std::string Message() const { return what(); }
};

// what() names the parameter after the message; Message() is the message alone.
class ArgumentError : public Exception {
 public:
  explicit ArgumentError(std::string message, std::string paramName = {});
  std::string Message() const override { return message_; }
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string message_;
  std::string paramName_;
};

class ArgumentNullError : public ArgumentError {
 public:
  explicit ArgumentNullError(std::string paramName, std::string message = "Value cannot be null.")
      : ArgumentError(std::move(message), std::move(paramName)) {}
};

class ArgumentOutOfRangeError : public ArgumentError {
 public:
  explicit ArgumentOutOfRangeError(std::string paramName, std::string message = "Value is out of range.")
      : ArgumentError(std::move(message), std::move(paramName)) {}
};

// The kinds that add nothing but their identity and a default message.
#define PLATFORM_ERROR_KIND(Name, defaultMessage)                                      \
  class Name : public Exception {                                                      \
   public:                                                                             \
    explicit Name(const std::string& message = defaultMessage) : Exception(message) {} \
  }

PLATFORM_ERROR_KIND(IndexError, "The index is outside the collection.");
PLATFORM_ERROR_KIND(KeyNotFoundError, "The key is not present.");
PLATFORM_ERROR_KIND(InvalidOperationError, "The operation is not valid in this state.");
PLATFORM_ERROR_KIND(NotSupportedError, "The operation is not supported.");
PLATFORM_ERROR_KIND(NotImplementedError, "The operation is not implemented for this kind of object.");
PLATFORM_ERROR_KIND(InvalidCastError, "The value is not of the requested type.");
PLATFORM_ERROR_KIND(FormatError, "The text is not in a valid format.");
PLATFORM_ERROR_KIND(ArithmeticError, "The arithmetic operation has no result.");
PLATFORM_ERROR_KIND(OverflowError, "The value is too large or too small for its type.");
PLATFORM_ERROR_KIND(DivideByZeroError, "Division by zero.");
PLATFORM_ERROR_KIND(NullReferenceError, "The object is missing or has been destroyed.");
PLATFORM_ERROR_KIND(CanceledError, "The operation was canceled.");
PLATFORM_ERROR_KIND(IoError, "A file operation failed.");
// A file of the asset folder is missing or wrong. The message names the file and the field.
PLATFORM_ERROR_KIND(AssetError, "An asset is not valid.");

#undef PLATFORM_ERROR_KIND

// Out of line, so that the checks below inline to a compare and a jump.
[[noreturn]] void ThrowIndexError(std::ptrdiff_t index, std::size_t size);
[[noreturn]] void ThrowNullReference();

// list[index], or the index error.
template <class List>
decltype(auto) At(List& list, std::ptrdiff_t index) {
  const auto position = static_cast<std::size_t>(index);
  if (position >= std::size(list)) ThrowIndexError(index, std::size(list));
  return list[position];
}

// *pointer, or the null-reference error.
template <class Pointer>
decltype(auto) Deref(const Pointer& pointer) {
  if (!pointer) ThrowNullReference();
  return *pointer;
}

}  // namespace platform
