// Cryptographic primitives. They keep no state, so any thread may call them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/error.h"

namespace platform::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Every failure of this file: a wrong key size, bad padding, a generator without entropy.
class CryptographicError : public Exception {
 public:
  using Exception::Exception;
};

enum class Hash { Md5, Sha1, Sha256, Sha384, Sha512 };

inline constexpr std::size_t kAesBlockSize = 16;

Bytes Digest(Hash hash, ByteView message);
Bytes Hmac(Hash hash, ByteView key, ByteView message);
// The first `size` bytes of the stream of RFC 8018.
Bytes Pbkdf2(Hash hash, ByteView password, ByteView salt, int iterations, std::size_t size);
Bytes RandomBytes(std::size_t size);

// Cipher block chaining with PKCS #7 padding. The key has 16, 24 or 32 bytes, the vector one block.
Bytes AesEncrypt(ByteView plain, ByteView key, ByteView iv);
Bytes AesDecrypt(ByteView cipher, ByteView key, ByteView iv);

}  // namespace platform::crypto
