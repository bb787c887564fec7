// Colours in sRGB with straight alpha: floats in 0..1, or bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/vector.h"

namespace platform {

// Each in 0..1; the hue runs from red through green and blue back to red.
struct Hsv {
  float h = 0;
  float s = 0;
  float v = 0;
};

// Transparent black by default.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
  constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr explicit operator Vector4() const { return {r, g, b, a}; }

  static constexpr Color Clear() { return {}; }
  static constexpr Color White() { return {1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0}; }
  static constexpr Color Green() { return {0, 1, 0}; }
  static constexpr Color Blue() { return {0, 0, 1}; }
  static constexpr Color Yellow() { return {1, 1, 0}; }
  static constexpr Color Cyan() { return {0, 1, 1}; }
  // 0xRRGGBB.
  static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static Color FromHsv(float h, float s, float v, float alpha = 1);  // the hue wraps

  Hsv ToHsv() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr float& operator[](int channel) {
    detail::CheckAxis(channel, 4);
    return channel == 0 ? r : channel == 1 ? g : channel == 2 ? b : a;
  }
  constexpr float operator[](int channel) const { return Color(*this)[channel]; }
  constexpr bool operator==(const Color&) const = default;
};

// Arithmetic treats alpha like the other channels and does not clamp.
constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, Color c) { return c * s; }
constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
constexpr Color& operator+=(Color& x, Color y) { return x = x + y; }
constexpr Color& operator*=(Color& x, Color y) { return x = x * y; }
constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
      : r(r), g(g), b(b), a(a) {}
  explicit Color32(Color color);  // clamps, and rounds to the nearest byte
  constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  constexpr bool operator==(const Color32&) const = default;
};

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", in either case; the "#" may be left out.
std::optional<Color> ParseHexColor(std::string_view text);
// "RRGGBBAA", without a "#".
std::string ToHexRgba(Color color);

}  // namespace platform
