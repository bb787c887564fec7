// Bytes written as text: hexadecimal and Base64.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/encoding.h"
#include "platform/crypto/primitives.h"

namespace Vandrel {

using platform::crypto::Bytes;
using platform::crypto::ByteView;

namespace BytesAndStringExtensions {

// Two upper-case digits for each byte.
std::string ToHexString(ByteView bytes);
// Digits of either case, or the format error. An odd count takes a leading 0; none at all gives one zero
// byte.
Bytes ToBytes(std::string_view hex);

}  // namespace BytesAndStringExtensions

// The standard form of RFC 4648, with padding and without white space. Despite the names it hides nothing.
// An empty input is the argument-null error.
namespace Base64Extensions {

std::string Base64Encrypt(std::string_view input, platform::Encoding encoding = platform::Encoding::Utf8);
// The format error for anything else.
std::string Base64Decrypt(std::string_view input, platform::Encoding encoding = platform::Encoding::Utf8);

}  // namespace Base64Extensions
}  // namespace Vandrel
