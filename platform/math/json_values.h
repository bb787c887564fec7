// The math types as JSON: an array of their components, or an object that names them.
#pragma once

#include "platform/core/json.h"
#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/rect.h"
#include "platform/math/rect_offset.h"

namespace platform {

enum class JsonShape { Array, Object };

// The shape that each family takes where the caller names none.
struct JsonShapes {
  static inline JsonShape vectors = JsonShape::Array;
  static inline JsonShape quaternions = JsonShape::Array;
  static inline JsonShape rects = JsonShape::Array;  // Offsets too.
  static inline JsonShape colors = JsonShape::Array;
};

Json ToJson(const Vector2& vector, JsonShape shape = JsonShapes::vectors);
Json ToJson(const Vector3& vector, JsonShape shape = JsonShapes::vectors);
Json ToJson(const Vector4& vector, JsonShape shape = JsonShapes::vectors);
Json ToJson(const Quaternion& quaternion, JsonShape shape = JsonShapes::quaternions);
Json ToJson(const Rect& rect, JsonShape shape = JsonShapes::rects);
Json ToJson(const RectOffset& offset, JsonShape shape = JsonShapes::rects);
Json ToJson(const Color& color, JsonShape shape = JsonShapes::colors);
Json ToJson(const Color32& color, JsonShape shape = JsonShapes::colors);
// Always an array, column by column.
Json ToJson(const Matrix4x4& matrix);

}  // namespace platform
