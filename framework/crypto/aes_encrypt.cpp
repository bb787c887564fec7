#include "framework/crypto/aes_encrypt.h"

using namespace platform;

namespace Vandrel {
namespace {

constexpr int kIterations = 50;
constexpr std::string_view kDefaultSalt = DEFAULT_SALT;
static_assert(kDefaultSalt.size() == 30 &&
                  kDefaultSalt.find_first_not_of("0123456789ABCDEFabcdef") == kDefaultSalt.npos,
              "DEFAULT_SALT must be 15 bytes in hexadecimal.");

// The vector continues the stream that the key begins.
AESKey DeriveKey(std::string_view password, EBits bits, ByteView salt) {
  const int keySize = static_cast<int>(bits);
  const Bytes stream = crypto::Pbkdf2(crypto::Hash::Sha1, EncodeText(password), salt, kIterations,
                                      keySize + crypto::kAesBlockSize);
  return {Bytes(stream.begin(), stream.begin() + keySize), Bytes(stream.begin() + keySize, stream.end())};
}

}  // namespace

AESEncrypt::AESEncrypt(std::string password, EBits encryptionBits)
    : AESEncrypt(std::move(password), encryptionBits, BytesAndStringExtensions::ToBytes(kDefaultSalt)) {}

AESEncrypt::AESEncrypt(std::string password, EBits encryptionBits, Bytes salt)
    : password_(std::move(password)),
      encryptionBits_(encryptionBits),
      salt_(std::move(salt)),
      aesKey_(DeriveKey(password_, encryptionBits_, salt_)) {}

Bytes AESEncrypt::Encrypt(ByteView data, ByteView key, ByteView iv) {
  if (data.empty()) throw ArgumentNullError("data");
  return crypto::AesEncrypt(data, key, iv);
}

Bytes AESEncrypt::Decrypt(ByteView data, ByteView key, ByteView iv) {
  return crypto::AesDecrypt(data, key, iv);
}

}  // namespace Vandrel
