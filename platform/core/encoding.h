// Text to and from bytes. None writes or expects a byte order mark.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Latin1, Ascii };

// A character that the encoding lacks becomes "?". UTF-8 gives the text's own bytes.
std::vector<std::uint8_t> EncodeText(std::string_view text, Encoding encoding = Encoding::Utf8);
// Bytes that make no character become the replacement character.
std::string DecodeText(std::span<const std::uint8_t> bytes, Encoding encoding = Encoding::Utf8);

}  // namespace platform
