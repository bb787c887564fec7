// Blending colours, and colours as text and as packed numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/math/common.h"

namespace Vandrel::C {

enum class ColoringMode {
  Tint,  // The target's hue and saturation, at the product of the two values.
  Multiply,
  Replace,
  ReplaceKeepAlpha,
  Add,
};

constexpr Color ChangeAlpha(Color color, float a) { return color.WithAlpha(a); }
// Each channel between its two bounds. The first argument plays no part.
Color RandomColor(Color color, Color min, Color max);
Color Colorize(Color originalColor, Color targetColor, ColoringMode coloringMode, float lerpAmount = 1);
float GetPerceivedBrightness(Color color);
// 0 is red, a third is green, two thirds are blue; the wheel repeats both ways.
Color HueToColor(float hue);

std::string ToHtmlStringRGB(Color color);   // "#FF8000"
std::string ToHtmlStringRGBA(Color color);  // "#FF8000FF"
// The "#" may be left out. A text that is no colour gives false and transparent black.
bool TryParseHtmlString(std::string_view htmlString, Color& color);

// Channels are cut off, not rounded, and one outside 0..1 spills into the bytes above it.
std::uint32_t ToARGB32(Color c);
Color FromARGB32(std::uint32_t argb);

// The text inside a rich-text colour tag.
std::string TextColor(std::string_view text, std::string_view color);
std::string TextColor(std::string_view text, Color color);

}  // namespace Vandrel::C
