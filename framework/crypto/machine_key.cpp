/*
 * Both functions check the range of the digit count, then draw half as many random bytes, since a
 * byte prints as two digits. A length of 48 passes either check.
 */
#include "framework/crypto/machine_key.h"

#include "framework/crypto/byte_text.h"

namespace Vandrel::MachineKey {
namespace {

std::string CreateMachineKey(int length) {
  return BytesAndStringExtensions::ToHexString(platform::crypto::RandomBytes(length / 2));
}

}  // namespace

std::string DecryptionKey(int length) {
  if (length < 16 || length > 48) throw platform::ArgumentOutOfRangeError("length");
  return CreateMachineKey(length);
}

std::string ValidationKey(int length) {
  if (length < 48 || length > 128) throw platform::ArgumentOutOfRangeError("length");
  return CreateMachineKey(length);
}

}  // namespace Vandrel::MachineKey
