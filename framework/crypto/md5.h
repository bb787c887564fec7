// The MD5 digest of RFC 1321: a checksum against accidents, not against an attacker.
#pragma once

#include <array>
#include <optional>

#include "framework/crypto/byte_text.h"

namespace Vandrel::MD5 {

using Digest = std::array<std::uint8_t, 16>;

// An absent input or encoding is the argument-null error. An empty input has a digest.
Digest GetHash(std::optional<ByteView> input);
Digest GetHash(std::optional<std::string_view> input,
               std::optional<platform::Encoding> encoding = platform::Encoding::Utf8);
// As 32 upper-case hexadecimal digits.
std::string GetHashString(std::optional<ByteView> input);
std::string GetHashString(std::optional<std::string_view> input,
                          std::optional<platform::Encoding> encoding = platform::Encoding::Utf8);

// The steps. A block that does not lie within `input` is the index error.
namespace detail {

struct ABCDStruct {
  std::uint32_t a = 0x67452301;
  std::uint32_t b = 0xefcdab89;
  std::uint32_t c = 0x98badcfe;
  std::uint32_t d = 0x10325476;
};

// The little-endian words of the 64 bytes from `ibStart` on.
std::array<std::uint32_t, 16> Converter(std::optional<ByteView> input, std::size_t ibStart);
void GetHashBlock(ByteView input, ABCDStruct& abcdValue, std::size_t ibStart);
// Pads the last `cbSize` bytes, fewer than 64, of a message of `len` bits.
Digest GetHashFinalBlock(ByteView input, std::size_t ibStart, std::size_t cbSize, ABCDStruct abcd,
                         std::int64_t len);

}  // namespace detail
}  // namespace Vandrel::MD5
