/*
 * Tells the type registry about the math values, the scene classes and the text asset loader, so
 * that they can be read and copied by field. Two templates describe the types that share member
 * names, and RegisterScene applies them.
 */
#include "platform/scene/register.h"

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

template <class T>
TypeBuilder<T> DescribeAxes() {
  Register<T>();
  TypeBuilder<T> type;
  type.Field("x", &T::x).Field("y", &T::y);
  // Each test asks whether T has such a member, so one template serves both Vector2, which stops
  // at y, and Rect, which goes on to width and height.
  if constexpr (requires { T::z; }) type.Field("z", &T::z);
  if constexpr (requires { T::w; }) type.Field("w", &T::w);
  if constexpr (requires { T::width; }) type.Field("width", &T::width).Field("height", &T::height);
  return type;
}

template <class T>
TypeBuilder<T> DescribeChannels() {
  Register<T>();
  return TypeBuilder<T>().Field("r", &T::r).Field("g", &T::g).Field("b", &T::b).Field("a", &T::a);
}

}  // namespace

void RegisterScene() {
  DescribeAxes<Vector2>();
  DescribeAxes<Vector3>();
  DescribeAxes<Vector4>();
  DescribeAxes<Vector2Int>();
  DescribeAxes<Vector3Int>();
  DescribeAxes<Quaternion>();
  DescribeAxes<Rect>();
  DescribeAxes<RectInt>();
  DescribeChannels<Color32>();
  DescribeChannels<Color>().FromText([](const std::string& text) {
    if (const std::optional<Color> color = ParseHexColor(text)) return *color;
    throw FormatError("expected a colour such as #ff8800");
  });
  TypeBuilder<Bounds>().Field("center", &Bounds::center).Field("extents", &Bounds::extents);

  RegisterEnum<Space>();
  Register<Bounds, LayerMask, SceneObject, Transform, TextAsset>();
  // Extensions are tried in this order, so where both files exist the .json one is loaded.
  Resources::AddLoader(TypeOf<TextAsset>(), {".json", ".txt"}, [](const std::string&, std::string bytes) {
    auto asset = std::make_unique<TextAsset>();
    asset->text = std::move(bytes);
    return asset;
  });
}

}  // namespace platform
