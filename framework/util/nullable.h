// Lets one helper take a collection either by reference or by a pointer that may be null.
#pragma once

#include <string_view>
#include <type_traits>

#include "framework/util/error.h"

namespace Vandrel::C::detail {

template <class T>
auto* AddressOf(T& collection) {
  if constexpr (std::is_pointer_v<T>) {
    return collection;
  } else {
    return &collection;
  }
}

template <class T>
auto& Required(T& collection, std::string_view paramName) {
  auto* address = AddressOf(collection);
  if (!address) throw Error::ArgumentNull(paramName);
  return *address;
}

// The collection's own type, whichever way it was passed.
template <class T>
using Pointee = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<T>>>;

}  // namespace Vandrel::C::detail
