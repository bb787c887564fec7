/*
 * Blends colours and converts them to and from text and packed numbers. Colouring first computes
 * the full effect of the chosen mode, then moves from the original towards it by the given amount.
 * The text forms build on each other: the one with alpha extends the one without, and the
 * rich-text tag for a colour value uses the longer form.
 */
#include "framework/util/colors.h"

#include "framework/math/random.h"
#include "framework/util/text_format.h"

namespace Vandrel::C {
namespace {

Color Blend(Color original, Color target, ColoringMode mode) {
  switch (mode) {
    case ColoringMode::Tint: {
      const platform::Hsv tint = target.ToHsv();
      // Brightness can only be scaled by the target: a value of 0.8 tinted with one of 0.5 becomes
      // 0.4.
      return Color::FromHsv(tint.h, tint.s, original.ToHsv().v * tint.v, original.a * target.a);
    }
    case ColoringMode::Multiply: return original * target;
    case ColoringMode::Replace: return target;
    case ColoringMode::ReplaceKeepAlpha: return target.WithAlpha(original.a);
    case ColoringMode::Add: return original + target;
  }
  // Reached only when the mode is a number outside the enum.
  return Color::White();
}

// How much green a hue has; red and blue follow the same curve a third of a turn away.
float GreenOf(float hue) {
  // fmod keeps the sign, so adding 1 and taking the remainder again brings negative hues into
  // range: -0.25 becomes 0.75, which is sector 4.5 and has no green.
  const float sector = std::fmod(std::fmod(hue, 1.0f) + 1, 1.0f) * 6;
  return sector < 1 ? sector : sector < 3 ? 1 : sector < 4 ? 4 - sector : 0;
}

// Clamping keeps every channel to two hex digits, even when it lies outside 0..1.
int NearestByte(float channel) { return platform::Clamp(platform::RoundToInt(channel * 255), 0, 255); }

}  // namespace

Color RandomColor(Color, Color min, Color max) {
  return {Random::Range(min.r, max.r), Random::Range(min.g, max.g), Random::Range(min.b, max.b),
          Random::Range(min.a, max.a)};
}

Color Colorize(Color originalColor, Color targetColor, ColoringMode coloringMode, float lerpAmount) {
  return platform::Lerp(originalColor, Blend(originalColor, targetColor, coloringMode), lerpAmount);
}

float GetPerceivedBrightness(Color color) {
  // The weights add up to 1, so white gives 1, while pure green gives about 0.83 and pure blue
  // about 0.26. Alpha is ignored.
  return std::sqrt(0.241f * color.r * color.r + 0.691f * color.g * color.g + 0.068f * color.b * color.b);
}

Color HueToColor(float hue) {
  constexpr float kThird = 1.0f / 3;
  return {GreenOf(hue + kThird), GreenOf(hue), GreenOf(hue - kThird)};
}

std::string ToHtmlStringRGB(Color color) {
  return Format("#{0:X2}{1:X2}{2:X2}", NearestByte(color.r), NearestByte(color.g), NearestByte(color.b));
}

std::string ToHtmlStringRGBA(Color color) {
  return Format("{0}{1:X2}", ToHtmlStringRGB(color), NearestByte(color.a));
}

bool TryParseHtmlString(std::string_view htmlString, Color& color) {
  const std::optional<Color> parsed = platform::ParseHexColor(htmlString);
  color = parsed.value_or(Color());
  return parsed.has_value();
}

std::uint32_t ToARGB32(Color c) {
  const auto cut = [](float channel) {
    // Converting a negative float straight to unsigned is undefined, so it passes through a signed
    // integer, which wraps: -1 becomes FFFFFFFF. A channel of 0.5 gives 7F here but 80 in the hex
    // text, which rounds.
    return static_cast<std::uint32_t>(platform::SaturatingCast<std::int64_t>(channel * 255));
  };
  return cut(c.a) << 24 | cut(c.r) << 16 | cut(c.g) << 8 | cut(c.b);
}

Color FromARGB32(std::uint32_t argb) { return Color::FromRgb(argb, static_cast<float>(argb >> 24) / 255); }

std::string TextColor(std::string_view text, std::string_view color) {
  // "FF8000" and "#FF8000" lead to the same tag, as the sign is added only where the colour has
  // none.
  return Format("<color={0}{1}>{2}</color>", color.find('#') == color.npos ? "#" : "", color, text);
}

std::string TextColor(std::string_view text, Color color) { return TextColor(text, ToHtmlStringRGBA(color)); }

}  // namespace Vandrel::C
