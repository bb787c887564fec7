/*
 * Turns math values into JSON by listing components with their keys and letting one helper decide
 * whether the keys survive. The order of each list becomes the element order of the array form,
 * and a quaternion borrows the four-component vector's list. Matrices bypass the helper and have
 * no object form.
 */
#include "platform/math/json_values.h"

namespace platform {
namespace {

// The array form drops the keys and keeps the order: {"x": 1, "y": 2} becomes [1, 2]. Reordering a
// caller's list would therefore change the meaning of its arrays.
Json Shaped(JsonShape shape, std::vector<Json::Member> components) {
  if (shape == JsonShape::Object) return Json::Object(std::move(components));
  Json array = Json::Array();
  for (Json::Member& component : components) array.Append(std::move(component.value));
  return array;
}

}  // namespace

Json ToJson(const Vector2& v, JsonShape shape) { return Shaped(shape, {{"x", v.x}, {"y", v.y}}); }
Json ToJson(const Vector3& v, JsonShape shape) { return Shaped(shape, {{"x", v.x}, {"y", v.y}, {"z", v.z}}); }

Json ToJson(const Vector4& v, JsonShape shape) {
  return Shaped(shape, {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
}

Json ToJson(const Quaternion& q, JsonShape shape) { return ToJson(Vector4{q.x, q.y, q.z, q.w}, shape); }

Json ToJson(const Rect& r, JsonShape shape) {
  return Shaped(shape, {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}});
}

Json ToJson(const RectOffset& o, JsonShape shape) {
  return Shaped(shape, {{"left", o.left}, {"right", o.right}, {"top", o.top}, {"bottom", o.bottom}});
}

Json ToJson(const Color& c, JsonShape shape) {
  return Shaped(shape, {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
}
Json ToJson(const Color32& c, JsonShape shape) {
  return Shaped(shape, {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
}

Json ToJson(const Matrix4x4& matrix) {
  Json array = Json::Array();
  // With column order, a matrix's translation lands at indices 12, 13 and 14.
  for (const Vector4& column : matrix.columns) {
    for (const float element : {column.x, column.y, column.z, column.w}) array.Append(element);
  }
  return array;
}

}  // namespace platform
