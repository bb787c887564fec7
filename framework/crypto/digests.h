// Plain and keyed digests of a text's UTF-8 bytes, in upper-case hexadecimal. An empty source or key is the
// argument-null error.
#pragma once

#include <string>
#include <string_view>

namespace Vandrel {

namespace SHA {
std::string A1(std::string_view source);
std::string A256(std::string_view source);
std::string A384(std::string_view source);
std::string A512(std::string_view source);
}  // namespace SHA

namespace HMACSHA {
std::string A1(std::string_view source, std::string_view key);
std::string A256(std::string_view source, std::string_view key);
std::string A384(std::string_view source, std::string_view key);
std::string A512(std::string_view source, std::string_view key);
}  // namespace HMACSHA

namespace HMACMD5 {
std::string Create(std::string_view source, std::string_view key);
}  // namespace HMACMD5

}  // namespace Vandrel
