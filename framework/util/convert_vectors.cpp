// ConvertUtil: colours, vectors and quaternions.
#include <cmath>
#include <optional>

#include "framework/util/convert_fallback.h"
#include "framework/util/convert_util.h"
#include "platform/core/value_text.h"
#include "platform/math/rect.h"

namespace Vandrel::ConvertUtil {
namespace {

using namespace platform;

// The low 32 bits of a number cut toward zero; 0 when it is not finite.
std::uint32_t LowBits(double number) {
  // fmod of an infinity is NaN, and casting NaN to an integer is undefined.
  if (!std::isfinite(number)) return 0;
  // The remainder is below 2^32 in size, so it fits the signed 64-bit cast. The second cast wraps
  // modulo 2^32: -1.5 is cut to -1 and becomes 0xFFFFFFFF.
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

int Truncate(float number) {
  // With the fraction cut off first, no rounding is left for ToInt to do: 2.7 gives 2 and -2.7
  // gives -2.
  return detail::OrZero([&] { return ToInt(std::trunc(number)); });
}

Quaternion AsQuaternion(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

// The floats of a vector or a quaternion, filled up with zeros.
std::optional<Vector4> ComponentsOf(const Value& value) {
  if (const auto* v = value.TryAs<Vector2>()) return Vector4(v->x, v->y, 0, 0);
  if (const auto* v = value.TryAs<Vector3>()) return Vector4(v->x, v->y, v->z, 0);
  if (const auto* v = value.TryAs<Vector4>()) return *v;
  if (const auto* v = value.TryAs<Vector2Int>()) return Vector4(ToSingle(v->x), ToSingle(v->y), 0, 0);
  if (const auto* v = value.TryAs<Vector3Int>())
    return Vector4(ToSingle(v->x), ToSingle(v->y), ToSingle(v->z), 0);
  if (const auto* q = value.TryAs<Quaternion>()) return Vector4(q->x, q->y, q->z, q->w);
  return std::nullopt;
}

// The floats of a vector, a quaternion or a colour.
std::optional<Vector4> FloatsOf(const Value& value) {
  if (const auto components = ComponentsOf(value)) return components;
  if (const auto* color = value.TryAs<Color>()) return Vector4(*color);
  return std::nullopt;
}

// What the narrower vectors are cut from: there a number fills every component, a rectangle has none, and
// text is split into components.
Vector4 Spread(const Value& value) {
  if (ValueIsNumericType(value)) return ToVector4(ToSingle(value));
  if (const auto floats = FloatsOf(value)) return *floats;
  return value.Is<Rect>() ? Vector4() : ToVector4(ValueText(value));
}

}  // namespace

// Packs alpha, red, green and blue from the top byte down, each rounded to the nearest step of
// 1/255. Opaque red is 0xFFFF0000, which as an int is -65536. The parts are added unmasked, so a
// level above 1 carries into its neighbour: a blue of 2 is 510, or 0x1FE, and adds 1 to green.
int ToInt(Color color) {
  const auto channel = [](float level) { return LowBits(std::nearbyint(level * 255.0f)); };
  return static_cast<int>((channel(color.a) << 24) + (channel(color.r) << 16) + (channel(color.g) << 8) +
                          channel(color.b));
}

int ToInt(Color32 color) { return color.a << 24 | color.r << 16 | color.g << 8 | color.b; }

Color32 ToColor32(std::string_view value) {
  // An alpha of 0x80 or more puts the number beyond an int.
  const double number = ToDouble(value);
  // A negative number has no unsigned form and so goes through int; -65536 and 4294901760 stand
  // for the same 32 bits.
  return number < 0 ? ToColor32(ConvertTo<int>(number)) : ToColor32(ConvertTo<std::uint32_t>(number));
}

Color32 ToColor32(Color value) {
  // Cuts where ToInt(Color) rounds: a level of 0.5 is 127.5, which gives 127 here and 128 there. A
  // level out of range wraps instead of being clamped, so 2.0 is 510 and keeps 254.
  const auto channel = [](float level) { return static_cast<std::uint8_t>(LowBits(level * 255.0f)); };
  return {channel(value.r), channel(value.g), channel(value.b), channel(value.a)};
}

Color32 ToColor32(Vector3 value) { return ToColor32(ToColor(value)); }

Color32 ToColor32(Vector4 value) { return ToColor32(ToColor(value)); }

Color32 ToColor32(const Boxed& boxed) {
  const Value& value = boxed.value;
  // These hold a float for each channel; whatever else comes in is read as one packed integer.
  if (value.Is<Color>() || value.Is<Vector3>() || value.Is<Vector4>()) return ToColor32(ToColor(boxed));
  return ToColor32(ToInt(boxed));
}

Color ToColor(const Boxed& boxed) {
  if (const auto* color = boxed.value.TryAs<Color>()) return *color;
  if (const auto* vector = boxed.value.TryAs<Vector3>()) return ToColor(*vector);
  if (const auto* vector = boxed.value.TryAs<Vector4>()) return ToColor(*vector);
  return ToColor(ToInt(boxed));
}

// Text is always parsed as four components, of which the narrower vectors keep the first ones:
// "1,2,3" gives (1, 2).
Vector2 ToVector2(std::string_view value) { return Vector2(ToVector4(value)); }

Vector2 ToVector2(const Boxed& boxed) { return Vector2(Spread(boxed.value)); }

Vector3 ToVector3(std::string_view value) { return Vector3(ToVector4(value)); }

Vector3 ToVector3(const Boxed& boxed) { return Vector3(Spread(boxed.value)); }

Vector4 ToVector4(std::string_view value) {
  std::vector<std::string> parts = Split(Replace(value, " ", ""), ',');
  // Missing parts become empty texts and a fifth or later part is dropped, so the four indexes
  // below always exist.
  parts.resize(4);
  return {ToSingle(parts[0]), ToSingle(parts[1]), ToSingle(parts[2]), ToSingle(parts[3])};
}

Vector4 ToVector4(const Boxed& boxed) {
  const Value& value = boxed.value;
  if (const auto floats = FloatsOf(value)) return *floats;
  if (const auto* rect = value.TryAs<Rect>()) return {rect->x, rect->y, rect->width, rect->height};
  // A number fills x alone here, unlike in Spread: 5 gives (5, 0, 0, 0), while ToVector2 makes (5,
  // 5) of it.
  if (ValueIsNumericType(value)) return {ToSingle(boxed), 0, 0, 0};
  return ToVector4(ToSingle(boxed));
}

Quaternion ToQuaternion(std::string_view value) {
  return value.empty() ? Quaternion::Identity() : AsQuaternion(ToVector4(value));
}

Quaternion ToQuaternion(const Boxed& boxed) {
  // ComponentsOf leaves out colours and rectangles, so these go through their text, although
  // ToVector4 would take their floats directly.
  if (ComponentsOf(boxed.value) || ValueIsNumericType(boxed.value)) return AsQuaternion(ToVector4(boxed));
  return ToQuaternion(ValueText(boxed.value));
}

Vector2Int ToVector2Int(const Value& value) {
  // Returned as it is because a float can't hold every int: 16777217 would come back as 16777216.
  if (const auto* same = value.TryAs<Vector2Int>()) return *same;
  const Vector2 vector = ToVector2(value);
  return {Truncate(vector.x), Truncate(vector.y)};
}

Vector3Int ToVector3Int(const Value& value) {
  if (const auto* same = value.TryAs<Vector3Int>()) return *same;
  const Vector3 vector = ToVector3(value);
  return {Truncate(vector.x), Truncate(vector.y), Truncate(vector.z)};
}

}  // namespace Vandrel::ConvertUtil
