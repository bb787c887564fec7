#include "framework/crypto/digests.h"

#include "framework/crypto/byte_text.h"

using namespace platform;

namespace Vandrel {
namespace {

using BytesAndStringExtensions::ToHexString;
using crypto::Hash;

Bytes Required(std::string_view text, const char* paramName) {
  if (text.empty()) throw ArgumentNullError(paramName, "");
  return EncodeText(text);
}

std::string Plain(Hash hash, std::string_view source) {
  return ToHexString(crypto::Digest(hash, Required(source, "source")));
}

std::string Keyed(Hash hash, std::string_view source, std::string_view key) {
  const Bytes message = Required(source, "source");
  return ToHexString(crypto::Hmac(hash, Required(key, "key"), message));
}

}  // namespace

std::string SHA::A1(std::string_view source) { return Plain(Hash::Sha1, source); }
std::string SHA::A256(std::string_view source) { return Plain(Hash::Sha256, source); }
std::string SHA::A384(std::string_view source) { return Plain(Hash::Sha384, source); }
std::string SHA::A512(std::string_view source) { return Plain(Hash::Sha512, source); }

std::string HMACSHA::A1(std::string_view source, std::string_view key) {
  return Keyed(Hash::Sha1, source, key);
}
std::string HMACSHA::A256(std::string_view source, std::string_view key) {
  return Keyed(Hash::Sha256, source, key);
}
std::string HMACSHA::A384(std::string_view source, std::string_view key) {
  return Keyed(Hash::Sha384, source, key);
}
std::string HMACSHA::A512(std::string_view source, std::string_view key) {
  return Keyed(Hash::Sha512, source, key);
}

std::string HMACMD5::Create(std::string_view source, std::string_view key) {
  return Keyed(Hash::Md5, source, key);
}

}  // namespace Vandrel
