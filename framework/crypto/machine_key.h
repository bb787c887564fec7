// Keys of `length` hexadecimal digits from the cryptographic generator. An odd length gives one digit fewer.
#pragma once

#include <string>

namespace Vandrel::MachineKey {

std::string DecryptionKey(int length);  // 16 to 48, or the out-of-range error.
std::string ValidationKey(int length);  // 48 to 128.

}  // namespace Vandrel::MachineKey
