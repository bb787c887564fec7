// JSON text to node trees, and values of any type to node trees and text. Nodes are values: they are copied.
//
//   Serialize(std::map<int, std::vector<Vector2>>{{1, {{2, 3}}}}, -1)      {"1":[[2.0,3.0]]}
//
// The first rule that fits a value decides: null; a node; text; a character; a boolean; a list; a dictionary;
// an IJSONSerializable; a math type, shaped by JsonShapes; a float or an integer of up to 32 bits. Everything
// else, 64-bit integers included, becomes its text form.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/util/collections.h"
#include "framework/util/text_of.h"
#include "platform/math/json_values.h"

namespace Vandrel {

// A boxed object is recognised when its type is registered with this interface.
class IJSONSerializable {
 public:
  virtual ~IJSONSerializable() = default;
  virtual platform::Json ToJSONNode() const = 0;
};

namespace JSON {

using Node = platform::Json;

// The format error for text that is malformed, or nested deeper than Node::kMaxDepth.
Node Parse(std::string_view aJSON);
// Logs that error instead.
bool TryParse(std::string_view aJSON, std::optional<Node>& aResult);

namespace detail {

// Counts the conversions under way on this thread, and throws when there are too many.
class Nesting {
 public:
  Nesting();
  ~Nesting();
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
};

Node ConvertBoxed(const platform::Value& value);
Node ConvertSelf(const IJSONSerializable& value);

template <class T, class... Family>
concept OneOf = (std::is_base_of_v<Family, T> || ...);

template <class T>
concept MathType =
    OneOf<T, platform::Vector2, platform::Vector3, platform::Vector4, platform::Quaternion, platform::Rect,
          platform::RectOffset, platform::Matrix4x4, platform::Color, platform::Color32>;

template <class T>
Node Convert(const T& value) {
  constexpr bool isCharacter = platform::detail::KindOf<T>() == platform::TypeKind::Char;
  if constexpr (std::is_null_pointer_v<T> || std::is_same_v<T, std::nullopt_t>) {
    return nullptr;
  } else if constexpr (std::is_same_v<T, platform::Value>) {
    return ConvertBoxed(value);
  } else if constexpr (std::is_same_v<T, Node> || std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_convertible_v<const T&, std::string_view> || isCharacter) {
    if constexpr (std::is_pointer_v<T>) {
      if (!value) return nullptr;
    }
    return TextOf(value);
  } else if constexpr (!std::is_array_v<T> && requires { *value; }) {
    return value ? Convert(*value) : Node();
  } else if constexpr (C::detail::List<const T>) {
    const Nesting nesting;
    Node array = Node::Array();
    for (int i = 0; i < C::detail::Count(value); ++i) array.Append(Convert(value[i]));
    return array;
  } else if constexpr (C::detail::Dictionary<T>) {
    const Nesting nesting;
    Node object = Node::Object();
    for (const auto& [key, item] : value) object.Set(TextOf(key), Convert(item));
    return object;
  } else if constexpr (std::is_base_of_v<IJSONSerializable, T>) {
    return ConvertSelf(value);
  } else if constexpr (MathType<T>) {
    return platform::ToJson(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<double>(value);
  } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
    return value;
  } else {
    if constexpr (std::is_polymorphic_v<T>) {
      if (const auto* self = dynamic_cast<const IJSONSerializable*>(&value)) return ConvertSelf(*self);
    }
    return TextOf(value);
  }
}

using BoxedConverters = std::map<const platform::Type*, Node (*)(const void*)>;
BoxedConverters& Converters();

template <class... T>
void AddConverters(BoxedConverters& converters) {
  (converters.emplace(&platform::TypeOf<T>(),
                      [](const void* box) { return Convert(*static_cast<const T*>(box)); }),
   ...);
}

}  // namespace detail

// The registry sees into a boxed std::vector but into no other collection. Maps from text to Value are known
// here; name any other kind that is to be converted out of a box.
template <class... T>
void RegisterCollections() {
  detail::AddConverters<T...>(detail::Converters());
}

// A value that contains itself, or is nested deeper than Node::kMaxDepth, is the argument error.
template <class T>
Node ToJSONNode(const T& value) {
  return detail::Convert(value);
}

// A math type that is named directly ignores JsonShapes. A matrix is always an array.
template <detail::MathType T>
requires(!std::is_same_v<T, platform::Matrix4x4>) Node ToJSONNode(const T& value, bool asArray) {
  return platform::ToJson(value, asArray ? platform::JsonShape::Array : platform::JsonShape::Object);
}

template <detail::MathType T>
requires(!std::is_same_v<T, platform::Matrix4x4>) Node ToJSONNode(const T& value) {
  return ToJSONNode(value, false);
}

// One item a line, indented by `aIndent` spaces a level; all on one line when it is negative.
template <class T>
std::string Serialize(const T& value, int aIndent = 0) {
  return detail::Convert(value).Dump(aIndent);
}

}  // namespace JSON
}  // namespace Vandrel
