#include "framework/crypto/json.h"

#include <unordered_map>

#include "platform/core/log.h"

using namespace platform;

namespace Vandrel::JSON {
namespace {

thread_local int nestingDepth = 0;

Node ConvertElement(Instance container, std::size_t index) {
  const Type& type = *container.type->element;
  void* element = container.type->at(container.address, index);
  if (type == TypeOf<Value>()) return detail::ConvertBoxed(*static_cast<const Value*>(element));
  return detail::ConvertBoxed(Value(type, {std::shared_ptr<void>(), element}));  // A box that owns nothing.
}

}  // namespace

Node Parse(std::string_view aJSON) { return Node::Parse(aJSON); }

bool TryParse(std::string_view aJSON, std::optional<Node>& aResult) {
  if (!Guarded([&] { aResult = Parse(aJSON); })) aResult.reset();
  return aResult.has_value();
}

detail::Nesting::Nesting() {
  if (nestingDepth == Node::kMaxDepth)
    throw ArgumentError("The value contains itself, or is nested too deeply.", "value");
  ++nestingDepth;
}

detail::Nesting::~Nesting() { --nestingDepth; }

Node detail::ConvertSelf(const IJSONSerializable& value) {
  const Nesting nesting;
  return value.ToJSONNode();
}

detail::BoxedConverters& detail::Converters() {
  static BoxedConverters converters = [] {
    BoxedConverters known;
    AddConverters<Node, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                  std::uint32_t, float, double>(known);
    AddConverters<Vector2, Vector3, Vector4, Quaternion, Rect, RectOffset, Matrix4x4, Color, Color32>(known);
    AddConverters<std::vector<bool>, std::map<std::string, Value>, std::unordered_map<std::string, Value>>(
        known);
    return known;
  }();
  return converters;
}

Node detail::ConvertBoxed(const Value& value) {
  if (value.IsNull()) return nullptr;
  if (const auto* self = dynamic_cast<const IJSONSerializable*>(value.GetObject())) return ConvertSelf(*self);

  const Instance instance = value.GetInstance();
  const Type& type = *instance.type;
  if (const auto known = Converters().find(&type); known != Converters().end())
    return known->second(instance.address);
  if (type.kind == TypeKind::Optional)
    return type.size(instance.address) > 0 ? ConvertElement(instance, 0) : Node();
  if (type.kind == TypeKind::List) {
    const Nesting nesting;
    Node array = Node::Array();
    for (std::size_t i = 0; i < type.size(instance.address); ++i) array.Append(ConvertElement(instance, i));
    return array;
  }
  if (const auto* self = value.TryAs<IJSONSerializable>()) return ConvertSelf(*self);
  if (const auto* offset = value.TryAs<RectOffset>()) return ToJson(*offset);
  return ValueText(value);
}

}  // namespace Vandrel::JSON
