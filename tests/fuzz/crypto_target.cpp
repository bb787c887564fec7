// The framework's digests, cipher and byte texts, each against the cryptographic library's own answer.
//
// An input is a selector byte, a split byte and the rest, which the split byte cuts into two parts: the text
// and the key of a digest, or the password and the salt of a cipher, whose data is the rest as a whole.
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <string>

#include "framework/crypto/aes_encrypt.h"
#include "framework/crypto/digests.h"
#include "framework/crypto/md5.h"
#include "tests/fuzz/targets.h"

using namespace platform;

namespace test::fuzz {
namespace {

using Vandrel::Bytes;
using Vandrel::ByteView;

// Views the text's own memory without a copy, so the text must outlive the result.
ByteView BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string UpperHex(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  // The high half of the byte comes first: 0x4A gives 4 and then 10, which reads "4A".
  for (const std::uint8_t byte : bytes) hex += {kDigits[byte >> 4], kDigits[byte & 15]};
  return hex;
}

std::string LibraryDigest(const EVP_MD* algorithm, std::string_view text) {
  // Large enough for the longest digest the library has; `size` then says how much of it was
  // filled, such as 20 bytes for SHA-1.
  std::uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  Require(EVP_Digest(text.data(), text.size(), digest, &size, algorithm, nullptr) == 1,
          "the library digests");
  return UpperHex({digest, size});
}

std::string LibraryHmac(const EVP_MD* algorithm, std::string_view text, std::string_view key) {
  std::uint8_t digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  // Success here is a pointer that is not null, where EVP_Digest above returns 1.
  Require(HMAC(algorithm, key.data(), static_cast<int>(key.size()), BytesOf(text).data(), text.size(), digest,
               &size) != nullptr,
          "the library signs");
  return UpperHex({digest, size});
}

// None when the library refuses: a length that is no whole number of blocks, or bad padding.
std::optional<Bytes> LibraryAes(bool encrypt, ByteView data, ByteView key, ByteView iv) {
  // A length other than 16 or 24 is taken as 32, so the caller must pass a key of one of these
  // three sizes.
  const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cbc()
                             : key.size() == 24 ? EVP_aes_192_cbc()
                                                : EVP_aes_256_cbc();
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  // Padding adds between 1 and 16 bytes when encrypting: 16 bytes of data become 32.
  Bytes out(data.size() + 16);
  int written = 0, last = 0;
  // The steps stop at the first failure. The final one writes the padded last block, or checks and
  // strips the padding, and so must write right after what the update produced.
  const bool done =
      EVP_CipherInit_ex(context, cipher, nullptr, key.data(), iv.data(), encrypt) == 1 &&
      EVP_CipherUpdate(context, out.data(), &written, data.data(), static_cast<int>(data.size())) == 1 &&
      EVP_CipherFinal_ex(context, out.data() + written, &last) == 1;
  // Freed before the result is looked at, so that a refusal does not leak the context.
  EVP_CIPHER_CTX_free(context);
  if (!done) return std::nullopt;
  // The buffer was sized for the worst case: 5 bytes of data got room for 21, but encrypt to 16.
  out.resize(written + last);
  return out;
}

// The bytes of standard Base64 text, or none when the library finds it malformed.
std::optional<Bytes> LibraryBase64(std::string_view text) {
  // The library's decoder may trim white space at the ends, so the length is checked on the text
  // as given.
  if (text.size() % 4 != 0) return std::nullopt;
  Bytes out(text.size() / 4 * 3 + 1);
  const int size = EVP_DecodeBlock(out.data(), BytesOf(text).data(), static_cast<int>(text.size()));
  if (size < 0) return std::nullopt;
  // The block form counts the bytes that the padding stands for.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // Without this check a negative difference would turn into a huge size. Normally "TQ==" decodes
  // to 3 bytes, and taking off 2 for the padding leaves 1.
  if (size < padding) return std::nullopt;
  out.resize(size - padding);
  return out;
}

std::string LibraryBase64Of(std::string_view text) {
  // Each started group of three bytes takes four characters, and the library adds a closing NUL.
  // The returned length leaves that NUL out, so the resize drops it: one byte needs room for 5 and
  // yields 4.
  std::string out(4 * ((text.size() + 2) / 3) + 1, '\0');
  out.resize(EVP_EncodeBlock(reinterpret_cast<std::uint8_t*>(out.data()), BytesOf(text).data(),
                             static_cast<int>(text.size())));
  return out;
}

// Whether each byte of the text is part of a valid UTF-8 character, so that decoding keeps it as it is.
bool IsUtf8(ByteView bytes) {
  return Vandrel::Bytes(bytes.begin(), bytes.end()) == EncodeText(DecodeText(bytes));
}

// True just for an ArgumentNullError. Any other exception passes through and leaves the target as
// a finding.
template <class Work>
bool Refused(Work work) {
  return !Accepts<ArgumentNullError>(work);
}

// Keeps no state of its own between inputs. A refusal by the framework is compared with the
// expected one and not reported as a refused input, so whatever has its first two bytes counts as
// accepted unless a rule breaks.
class CryptoTarget : public Target {
  bool Feed(std::string_view input) override {
    if (input.size() < 2) return false;
    // A plain char may be signed, and a negative selector would give negative remainders and a
    // negative index into the key sizes.
    const int selector = static_cast<std::uint8_t>(input[0]);
    const std::string_view rest = input.substr(2);
    // A split beyond the end gives everything to the first part: 200 with 10 bytes left makes
    // parts of 10 and 0. This is also how empty keys and salts arise.
    const std::size_t split = std::min<std::size_t>(static_cast<std::uint8_t>(input[1]), rest.size());
    const std::string_view first = rest.substr(0, split), second = rest.substr(split);
    switch (selector % 4) {
      case 0: Digests(first, second); break;
      case 1: Cipher(selector, first, second, BytesOf(rest)); break;
      case 2: ByteTexts(rest); break;
      default: Md5(rest); break;
    }
    return true;
  }

  static void Digests(std::string_view text, std::string_view key) {
    using namespace Vandrel;
    const std::pair<std::string (*)(std::string_view), const EVP_MD*> plain[] = {{SHA::A1, EVP_sha1()},
                                                                                 {SHA::A256, EVP_sha256()},
                                                                                 {SHA::A384, EVP_sha384()},
                                                                                 {SHA::A512, EVP_sha512()}};
    for (const auto& [digest, algorithm] : plain) {
      std::string ours;
      // The equality works both ways: an empty text must be refused, and any other must not be.
      Require(Refused([&] { ours = digest(text); }) == text.empty(), "only an empty text is refused");
      // After a refusal `ours` was never set, so an empty text is not compared.
      Require(text.empty() || ours == LibraryDigest(algorithm, text), "a digest is the library's");
    }
    const std::pair<std::string (*)(std::string_view, std::string_view), const EVP_MD*> keyed[] = {
        {HMACSHA::A1, EVP_sha1()},
        {HMACSHA::A256, EVP_sha256()},
        {HMACSHA::A384, EVP_sha384()},
        {HMACSHA::A512, EVP_sha512()},
        {HMACMD5::Create, EVP_md5()}};
    for (const auto& [sign, algorithm] : keyed) {
      std::string ours;
      const bool empty = text.empty() || key.empty();
      Require(Refused([&] { ours = sign(text, key); }) == empty, "only an empty text or key is refused");
      Require(empty || ours == LibraryHmac(algorithm, text, key), "a keyed digest is the library's");
    }
  }

  // Checks one AES object in three steps: its key and vector against the library's derivation, the
  // data encrypted and decrypted again, and then the same data read as if it were cipher text.
  static void Cipher(int selector, std::string_view password, std::string_view salt, ByteView data) {
    static constexpr Vandrel::EBits kBits[] = {Vandrel::EBits::Bits128, Vandrel::EBits::Bits192,
                                               Vandrel::EBits::Bits256};
    // The remainder by 4 has already chosen this method, so the quotient chooses the key size:
    // selector 5 gives 5 / 4 % 3 = 1, which is 192 bits.
    const Vandrel::EBits bits = kBits[selector / 4 % 3];
    // The enumerator's value is used as a length in bytes, not in bits.
    const std::size_t keySize = static_cast<std::size_t>(bits);
    const Vandrel::AESEncrypt aes(std::string(password), bits, Bytes(salt.begin(), salt.end()));

    // One derivation yields both parts: for a key of 32 bytes the stream has 48, the first 32
    // being the key and the last 16 the vector. The hash and the count of 50 rounds must match the
    // framework's, or the comparison below fails.
    Bytes stream(keySize + 16);
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), BytesOf(salt).data(),
                                   static_cast<int>(salt.size()), 50, static_cast<int>(stream.size()),
                                   stream.data()) == 1,
            "the library derives a key");
    Require(aes.AesKey().Key() == Bytes(stream.begin(), stream.begin() + keySize) &&
                aes.AesKey().Iv() == Bytes(stream.begin() + keySize, stream.end()),
            "the key and the vector are the library's stream");

    const ByteView key = aes.AesKey().Key(), iv = aes.AesKey().Iv();
    Bytes cipher;
    Require(Refused([&] { cipher = aes.Encrypt(data); }) == data.empty(), "only empty data is refused");
    if (!data.empty()) {
      Require(cipher == LibraryAes(true, data, key, iv), "the cipher text is the library's");
      Require(aes.Decrypt(cipher) == Bytes(data.begin(), data.end()), "the cipher text decrypts to the data");
    }
    // Arbitrary data is rarely valid cipher text, so this mostly tests refusals: a length such as
    // 5, or a last block whose padding is wrong.
    const std::optional<Bytes> plain = LibraryAes(false, data, key, iv);
    std::optional<Bytes> ours;
    // Just a CryptographicError counts as a refusal here; another exception would be a finding.
    Require(Accepts<crypto::CryptographicError>([&] { ours = aes.Decrypt(data); }) == plain.has_value(),
            "the data is refused as the library refuses it");
    // When both refuse, both are empty and compare equal.
    Require(ours == plain, "what decrypts is the library's plain text");
  }

  static void ByteTexts(std::string_view text) {
    using namespace Vandrel;
    Require(BytesAndStringExtensions::ToHexString(BytesOf(text)) == UpperHex(BytesOf(text)),
            "hexadecimal is two upper-case digits a byte");
    // Text of an even length is read as the library reads it; an odd one as if it had a leading 0.
    if (!text.empty()) {
      // So "ABC" is read as "0ABC", the bytes 0A and BC.
      const std::string even = text.size() % 2 ? "0" + std::string(text) : std::string(text);
      // With no separator: the library would skip colons.
      Bytes library(even.size() / 2);
      std::size_t size = 0;
      // The library reads up to the first NUL and would accept the part before it, so text that
      // holds a NUL is counted as malformed beforehand.
      const bool read = even.find('\0') == std::string::npos &&
                        OPENSSL_hexstr2buf_ex(library.data(), library.size(), &size, even.c_str(), '\0') == 1;
      Bytes ours;
      const bool accepted = Accepts<FormatError>([&] { ours = BytesAndStringExtensions::ToBytes(text); });
      Require(accepted == read, "hexadecimal is refused as the library refuses it");
      Require(!accepted || ours == library, "hexadecimal reads as the library reads it");
    }

    std::string base64;
    Require(Refused([&] { base64 = Base64Extensions::Base64Encrypt(text); }) == text.empty(),
            "only empty text is refused");
    if (!text.empty()) {
      Require(base64 == LibraryBase64Of(text), "Base64 is the library's");
      // Decrypting yields text, and bytes that are not valid UTF-8 would not come back unchanged.
      if (IsUtf8(BytesOf(text)))
        Require(Base64Extensions::Base64Decrypt(base64) == text, "Base64 reads back the same");
    }

    // Text that the library reads must be read the same; what is read must be the library's bytes.
    const std::optional<Bytes> library = LibraryBase64(text);
    std::string decoded;
    bool accepted = false;
    if (text.empty()) return;
    // Latin-1 maps each byte to one character and back, so encoding the result below recovers the
    // exact bytes, whatever they are.
    accepted =
        Accepts<FormatError>([&] { decoded = Base64Extensions::Base64Decrypt(text, Encoding::Latin1); });
    const Bytes ours = EncodeText(decoded, Encoding::Latin1);
    // If the library found the text malformed, `library` is empty and equals no bytes, so
    // accepting such text also breaks the rule.
    Require(!accepted || ours == library, "what is read as Base64 is the library's bytes");
    // A refusal is wrong only for text in standard form, which is text that the library writes
    // back identically. It also reads "TR==" as the byte 4D, but writes that as "TQ==", so
    // refusing "TR==" is allowed.
    Require(accepted || !library ||
                LibraryBase64Of({reinterpret_cast<const char*>(library->data()), library->size()}) != text,
            "standard Base64 is read");
  }

  // Compares three routes to one digest: hexadecimal from bytes, hexadecimal from text, and the
  // raw bytes. Unlike the digests above, an empty text must be hashed and not refused.
  static void Md5(std::string_view text) {
    const std::string library = LibraryDigest(EVP_md5(), text);
    Require(Vandrel::MD5::GetHashString(BytesOf(text)) == library, "the MD5 of bytes is the library's");
    Require(Vandrel::MD5::GetHashString(text) == library, "the MD5 of UTF-8 text is that of its bytes");
    const Vandrel::MD5::Digest digest = Vandrel::MD5::GetHash(BytesOf(text));
    Require(UpperHex(digest) == library, "the digest's bytes are the library's");
  }
};

}  // namespace

std::unique_ptr<Target> MakeCryptoTarget() { return std::make_unique<CryptoTarget>(); }

}  // namespace test::fuzz
