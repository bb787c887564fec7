/*
 * Converts colours between RGB and HSV, and to and from bytes and hex text. Parsing reports bad
 * text as an empty optional.
 */
#include "platform/math/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

// To the nearest byte, a half to the even one. Adding a half before cutting would also carry values just
// below it.
std::uint8_t ToByte(float channel) { return SaturatingCast<std::uint8_t>(std::nearbyint(channel * 255)); }

}  // namespace

Color Color::FromHsv(float h, float s, float v, float alpha) {
  // Each channel is the same trapezoid over six hue sectors, shifted by its offset. For green, h =
  // 1/3, the sectors come to 1, 5 and 3, so red and blue drop to v - v * s and green stays at v.
  const auto channel = [&](float sectorOffset) {
    const float sector = Repeat(h * 6 + sectorOffset, 6);
    return v - v * s * Clamp01(std::min(sector, 4 - sector));
  };
  return {channel(5), channel(3), channel(1), alpha};
}

Hsv Color::ToHsv() const {
  const float high = std::max({r, g, b});
  const float spread = high - std::min({r, g, b});
  // Greys have no hue, and this return also avoids both divisions by zero.
  if (spread == 0 || high == 0) return {0, 0, high};
  const float sector = high == r ? (g - b) / spread : high == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
  // Hues between magenta and red come out negative and are wrapped: magenta gives sector -1, and
  // so 5/6.
  return {Repeat(sector / 6, 1), spread / high, high};
}

Color32::Color32(Color color)
    : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  // Up to four characters mean one digit a channel. Five or seven leave a remainder and are
  // refused below, as is empty text.
  const std::size_t digits = text.size() <= 4 ? 1 : 2;
  const std::size_t channels = text.size() / digits;
  if (text.size() % digits != 0 || channels < 3 || channels > 4) return std::nullopt;

  // Black is opaque, so text without an alpha keeps alpha 1.
  Color color = Color::Black();
  for (std::size_t i = 0; i < channels; ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // Doubles a single digit: 8 becomes 0x88, and F becomes 0xFF.
    color[static_cast<int>(i)] = (digits == 1 ? value * 0x11 : value) / 255.0f;
  }
  return color;
}

std::string ToHexRgba(Color color) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  const Color32 bytes(color);
  std::string text;
  for (const std::uint8_t byte : {bytes.r, bytes.g, bytes.b, bytes.a}) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

}  // namespace platform
