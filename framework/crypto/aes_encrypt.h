// AES in CBC mode under a key derived from a password.
//
// This keeps stored data from a casual reader and does no more. The key comes from only 50 rounds of PBKDF2,
// so a weak password is quickly guessed. The initialisation vector is derived with the key, so equal
// beginnings of two plain texts show in their cipher texts. Nothing is authenticated: altered data or a wrong
// key is usually refused for its padding, but may decrypt to rubbish, and whoever can watch those refusals
// can recover the plain text. Data already stored depends on all three.
#pragma once

#include <string>

#include "framework/crypto/byte_text.h"

namespace Vandrel {

// The value is the key's length in bytes.
enum class EBits : std::uint8_t { Bits128 = 16, Bits192 = 24, Bits256 = 32 };

class AESKey {
 public:
  AESKey(Bytes key, Bytes iv) : key_(std::move(key)), iv_(std::move(iv)) {}
  const Bytes& Key() const { return key_; }
  const Bytes& Iv() const { return iv_; }

 private:
  Bytes key_;
  Bytes iv_;
};

// It never changes, so several threads may share one. A failure of the cipher is the CryptographicError.
class AESEncrypt {
 public:
  // With the build's default salt: DEFAULT_SALT in cmake/Options.cmake.
  AESEncrypt(std::string password, EBits encryptionBits);
  AESEncrypt(std::string password, EBits encryptionBits, Bytes salt);

  const std::string& Password() const { return password_; }
  EBits EncryptionBits() const { return encryptionBits_; }
  const Bytes& Salt() const { return salt_; }
  const AESKey& AesKey() const { return aesKey_; }

  // The bare cipher text, without vector or salt. Empty data is the argument-null error.
  static Bytes Encrypt(ByteView data, ByteView key, ByteView iv);
  static Bytes Decrypt(ByteView data, ByteView key, ByteView iv);
  Bytes Encrypt(ByteView data) const { return Encrypt(data, aesKey_.Key(), aesKey_.Iv()); }
  Bytes Decrypt(ByteView data) const { return Decrypt(data, aesKey_.Key(), aesKey_.Iv()); }

 private:
  std::string password_;
  EBits encryptionBits_;
  Bytes salt_;
  AESKey aesKey_;
};

}  // namespace Vandrel
