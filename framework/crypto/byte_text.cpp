#include "framework/crypto/byte_text.h"

#include <charconv>

using namespace platform;

namespace Vandrel {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr const char* kNotBase64 = "The text is not valid Base64.";

}  // namespace

std::string BytesAndStringExtensions::ToHexString(ByteView bytes) {
  std::string hex;
  hex.reserve(2 * bytes.size());
  for (const std::uint8_t byte : bytes) hex += {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]};
  return hex;
}

Bytes BytesAndStringExtensions::ToBytes(std::string_view hex) {
  if (hex.empty()) return {0};
  Bytes bytes((hex.size() + 1) / 2);
  for (std::uint8_t& byte : bytes) {
    const char* end = hex.data() + (hex.size() % 2 == 0 ? 2 : 1);
    if (std::from_chars(hex.data(), end, byte, 16).ptr != end)
      throw FormatError("The text is not hexadecimal.");
    hex.remove_prefix(end - hex.data());
  }
  return bytes;
}

std::string Base64Extensions::Base64Encrypt(std::string_view input, Encoding encoding) {
  if (input.empty()) throw ArgumentNullError("input", "");
  std::string text;
  unsigned bits = 0;
  int pending = 0;  // How many of the low bits are still to be written.
  for (const std::uint8_t byte : EncodeText(input, encoding)) {
    bits = bits << 8 | byte;
    for (pending += 8; pending >= 6; pending -= 6) text += kBase64Digits[bits >> (pending - 6) & 63];
  }
  if (pending > 0) text += kBase64Digits[bits << (6 - pending) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::string Base64Extensions::Base64Decrypt(std::string_view input, Encoding encoding) {
  if (input.empty()) throw ArgumentNullError("input", "");
  if (input.size() % 4 != 0) throw FormatError(kNotBase64);
  input.remove_suffix(input.ends_with("==") ? 2 : input.ends_with('=') ? 1 : 0);

  Bytes bytes;
  unsigned bits = 0;
  int pending = 0;
  for (const char digit : input) {
    const std::size_t value = kBase64Digits.find(digit);
    if (value == std::string_view::npos) throw FormatError(kNotBase64);
    bits = bits << 6 | static_cast<unsigned>(value);
    for (pending += 6; pending >= 8; pending -= 8)
      bytes.push_back(static_cast<std::uint8_t>(bits >> (pending - 8)));
  }
  return DecodeText(bytes, encoding);
}

}  // namespace Vandrel
