#include "platform/core/encoding.h"

#include "platform/core/text.h"

namespace platform {
namespace {

// UTF-16 writes a character beyond the basic plane as two surrogates of ten bits each.
constexpr char32_t kHighSurrogates = 0xD800, kLowSurrogates = 0xDC00, kTenBits = 0x3FF,
                   kBeyondBasicPlane = 0x10000;

bool IsSingleByte(Encoding encoding) { return encoding == Encoding::Latin1 || encoding == Encoding::Ascii; }
char32_t LastCharacter(Encoding singleByte) { return singleByte == Encoding::Ascii ? 0x7F : 0xFF; }

std::u32string DecodeUtf16(std::span<const std::uint8_t> bytes, bool bigEndian) {
  std::u32string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = bytes[i + !bigEndian] << 8 | bytes[i + bigEndian];
    if ((unit & ~kTenBits) == kLowSurrogates && !text.empty() &&
        (text.back() & ~kTenBits) == kHighSurrogates) {
      text.back() = kBeyondBasicPlane + ((text.back() & kTenBits) << 10 | (unit & kTenBits));
    } else {
      text += unit;
    }
  }
  if (bytes.size() % 2 != 0) text += kReplacementCharacter;
  return text;
}

}  // namespace

std::vector<std::uint8_t> EncodeText(std::string_view text, Encoding encoding) {
  if (encoding == Encoding::Utf8) return {text.begin(), text.end()};
  std::vector<std::uint8_t> bytes;
  const auto addUnit = [&, bigEndian = encoding == Encoding::Utf16BigEndian](char32_t unit) {
    bytes.push_back(static_cast<std::uint8_t>(bigEndian ? unit >> 8 : unit));
    bytes.push_back(static_cast<std::uint8_t>(bigEndian ? unit : unit >> 8));
  };
  for (const char32_t character : DecodeUtf8(text)) {
    if (IsSingleByte(encoding)) {
      bytes.push_back(static_cast<std::uint8_t>(character <= LastCharacter(encoding) ? character : U'?'));
    } else if (character < kBeyondBasicPlane) {
      addUnit(character);
    } else {
      addUnit(kHighSurrogates | (character - kBeyondBasicPlane) >> 10);
      addUnit(kLowSurrogates | (character & kTenBits));
    }
  }
  return bytes;
}

std::string DecodeText(std::span<const std::uint8_t> bytes, Encoding encoding) {
  if (encoding == Encoding::Utf8) return EncodeUtf8(DecodeUtf8(std::string(bytes.begin(), bytes.end())));
  if (!IsSingleByte(encoding)) return EncodeUtf8(DecodeUtf16(bytes, encoding == Encoding::Utf16BigEndian));
  std::string text;
  for (const char32_t byte : bytes)
    text += EncodeUtf8(byte <= LastCharacter(encoding) ? byte : kReplacementCharacter);
  return text;
}

}  // namespace platform
