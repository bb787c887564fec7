// The one file that sees the cryptographic library.
#include "platform/crypto/primitives.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>

namespace platform::crypto {
namespace {

// Used for arguments and for library results alike, so a failure of either kind surfaces as the
// same exception.
void Require(bool succeeded, const char* message) {
  if (succeeded) return;
  ERR_clear_error();  // The queue is the thread's, and the HTTP client reads it too.
  throw CryptographicError(message);
}

// The library counts in ints, and padding adds up to a block.
int Length(std::size_t size) {
  // The largest size let through is 2147483631, to which a block of 16 can be added without
  // leaving the range of int.
  Require(size <= std::numeric_limits<int>::max() - kAesBlockSize, "The data is too long.");
  return static_cast<int>(size);
}

// The library reads a null pointer as "no argument" rather than "no bytes".
const std::uint8_t* Start(ByteView bytes) {
  // Static, so that the address is still good after the return.
  static constexpr std::uint8_t kNothing = 0;
  return bytes.empty() ? &kNothing : bytes.data();
}

// The library owns the returned description; it must not be freed.
const EVP_MD* Algorithm(Hash hash) {
  switch (hash) {
    case Hash::Md5: return EVP_md5();
    case Hash::Sha1: return EVP_sha1();
    case Hash::Sha256: return EVP_sha256();
    case Hash::Sha384: return EVP_sha384();
    case Hash::Sha512: return EVP_sha512();
  }
  throw CryptographicError("There is no such hash.");
}

// The key's length alone chooses the variant. As other lengths throw, the cipher never reads past
// the end of the key.
const EVP_CIPHER* AesFor(ByteView key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
  }
  throw CryptographicError("An AES key has 16, 24 or 32 bytes.");
}

Bytes RunAes(bool encrypt, ByteView input, ByteView key, ByteView iv) {
  const EVP_CIPHER* cipher = AesFor(key);
  Require(iv.size() == kAesBlockSize, "An AES initialisation vector has 16 bytes.");
  const int length = Length(input.size());
  // Frees the context on the throwing paths as well.
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one block more than the input is enough. Encrypting 5 bytes
  // gives 16, and encrypting 16 gives 32.
  Bytes output(input.size() + kAesBlockSize);
  int body = 0, tail = 0;
  Require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt) == 1 &&
              EVP_CipherUpdate(context.get(), output.data(), &body, Start(input), length) == 1,
          "The cipher failed.");
  // Writes what the update held back, right behind its output. When encrypting, that is the padded
  // last block: for 16 bytes of input, body and tail are 16 each. When decrypting, the padding is
  // checked and removed here, so damage may show only at this point.
  Require(EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) == 1,
          "The padding is not valid: the key is wrong or the data is damaged.");
  output.resize(body + tail);
  return output;
}

}  // namespace

Bytes Digest(Hash hash, ByteView message) {
  // Room for the longest digest the library knows, cut afterwards to the real size, such as 32
  // bytes for SHA-256.
  Bytes digest(EVP_MAX_MD_SIZE);
  unsigned size = 0;
  Require(EVP_Digest(Start(message), message.size(), digest.data(), &size, Algorithm(hash), nullptr) == 1,
          "The digest failed.");
  digest.resize(size);
  return digest;
}

Bytes Hmac(Hash hash, ByteView key, ByteView message) {
  Bytes mac(EVP_MAX_MD_SIZE);
  unsigned size = 0;
  // HMAC returns a pointer, null on failure, which is why it isn't compared with 1. The key's
  // length is an int to the library, the message's is not, so only the key goes through Length.
  Require(HMAC(Algorithm(hash), Start(key), Length(key.size()), Start(message), message.size(), mac.data(),
               &size),
          "The keyed digest failed.");
  mac.resize(size);
  return mac;
}

Bytes Pbkdf2(Hash hash, ByteView password, ByteView salt, int iterations, std::size_t size) {
  // Filled to the size asked for, whatever the hash's own length, so it needs no cutting as a
  // digest does.
  Bytes stream(Length(size));
  Require(
      PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(Start(password)), Length(password.size()), Start(salt),
                        Length(salt.size()), iterations, Algorithm(hash), Length(size), stream.data()) == 1,
      "The key derivation failed.");
  return stream;
}

Bytes RandomBytes(std::size_t size) {
  Bytes bytes(Length(size));
  // An empty request skips the generator, since an empty vector may have no buffer to give. The
  // comparison with 1 matters: the library may also report failure as -1, which would count as
  // true.
  Require(bytes.empty() || RAND_bytes(bytes.data(), Length(size)) == 1, "The random generator failed.");
  return bytes;
}

// The vector is not part of the result; the caller must keep it for AesDecrypt.
Bytes AesEncrypt(ByteView plain, ByteView key, ByteView iv) { return RunAes(true, plain, key, iv); }
Bytes AesDecrypt(ByteView cipher, ByteView key, ByteView iv) { return RunAes(false, cipher, key, iv); }

}  // namespace platform::crypto
