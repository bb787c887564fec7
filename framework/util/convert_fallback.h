// Shared by the sources of ConvertUtil.
#pragma once

#include "platform/core/error.h"

namespace Vandrel::ConvertUtil::detail {

// The result, or its type's zero when the conversion fails.
template <class Conversion>
auto OrZero(Conversion convert) -> decltype(convert()) {
  try {
    return convert();
  } catch (const platform::Exception&) {
    return {};
  }
}

}  // namespace Vandrel::ConvertUtil::detail
