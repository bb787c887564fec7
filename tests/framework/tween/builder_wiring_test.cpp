// Each builder against the property that its name promises.
#include <functional>
#include <string_view>
#include <vector>

#include "framework/tween/tween_extension.h"
#include "platform/audio/sound_emitter.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "tests/framework/tween/tween_test.h"

namespace Vandrel {
namespace {

using namespace platform;
using namespace TweenExtension;

// These overloads widen a property value and its destination to four numbers, padding with zeros,
// so that one distance check serves floats, vectors, colours and rectangles alike.
Vector4 Numbers(float v) { return {v, 0, 0, 0}; }
// Destinations are often written as int literals while the property is a float; a 70 of either
// type becomes (70, 0, 0, 0).
Vector4 Numbers(int v) { return Numbers(static_cast<float>(v)); }
Vector4 Numbers(Vector2 v) { return {v.x, v.y, 0, 0}; }
Vector4 Numbers(Vector3 v) { return {v.x, v.y, v.z, 0}; }
Vector4 Numbers(Color v) { return Vector4(v); }
Vector4 Numbers(Rect v) { return {v.x, v.y, v.width, v.height}; }

// One builder call together with the property it should move. ROW creates the target first, calls
// the builder on it with a duration of 1, and stores a reader that fetches the property anew at
// each call. The builder's name is kept as text because failure messages and the handling of
// NoAlpha builders need it.
struct Row {
  std::string_view builder, property;
  // Built but not yet playing, so the rows that wait their turn do not move while an earlier one
  // is being checked.
  TweenPtr tween;
  std::function<Vector4()> read;
  // Where the builder should arrive, in the same padded form that read returns.
  Vector4 to;
};

// Every row has a target of its own.
#define ROW(Target, builder, to, property, ...)                                                    \
  [&, target = Fresh<Target>()] {                                                                  \
    return Row{#builder, #Target " " #property, builder(target, to, 1 __VA_OPT__(, ) __VA_ARGS__), \
               [target] { return Numbers(target->property); }, Numbers(to)};                       \
  }()

// Supplies targets whose starting state makes a wrong wiring visible. Fresh creates a target and
// passes it to a Prepare overload, ROW ties it to a builder, and ExpectDriven then plays the rows
// one after another. A new component type needs a Prepare overload only if its default state would
// hide a mistake.
class BuilderWiringTest : public TweenTest {
 protected:
  template <class T>
  T* Fresh() {
    T* target;
    // A transform comes with its scene object and is fetched from it, whereas the other components
    // are added.
    if constexpr (std::is_same_v<T, Transform>) {
      target = &SceneObject::Create("Target").GetTransform();
    } else if constexpr (std::is_same_v<T, ScrollView>) {
      // The scroll view goes onto an object that already has a RectTransform, since its position
      // is worked out from rectangles.
      target = &Add<RectTransform>().GetObject().AddComponent<ScrollView>();
    } else {
      target = &Add<T>();
    }
    // The overload is chosen at compile time from T. A type without one of its own converts to
    // Component* and is left as created.
    Prepare(target);
    return target;
  }

  // Moves one property a quarter of the way in a quarter of the time, and then all the way.
  void ExpectDriven(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.builder) + " on " + std::string(row.property));
      // Must be read before Play, because both later checks are measured from the untouched value.
      const Vector4 from = row.read();
      Vector4 to = row.to;
      // NoAlpha builders are given a colour with alpha 0.3 but must leave the target's alpha
      // alone, so the expected alpha is the starting one.
      if (row.builder.ends_with("NoAlpha")) to.w = from.w;
      // If start and destination coincided, a builder that moves nothing would pass the checks
      // below.
      EXPECT_GT((to - from).Magnitude(), 0.1f);

      row.tween->Play();
      Step();
      // A local x that starts at 1 and heads for 70 should read 1 + 69 / 4 = 18.25 here. Checking
      // part of the way catches a builder that jumps straight to its destination.
      EXPECT_LT((row.read() - (from + (to - from) / 4)).Magnitude(), 0.01f);
      row.tween->Complete();
      EXPECT_LT((row.read() - to).Magnitude(), 0.01f);
    }
  }

  // The four channels differ from one another, so a swapped or dropped channel changes the result.
  // The vectors below have unequal components for the same reason.
  const Color tint{0.2f, 0.4f, 0.6f, 0.3f};
  const Vector2 pair{0.75f, 0.25f};
  const Vector3 triple{40, 50, 60};

 private:
  static void Prepare(Component*) {}
  // Starting from 0 with a destination of 8 puts the quarter mark at exactly 2. An integer
  // property could not come within 0.01 of a fractional mark.
  static void Prepare(Text* text) { text->maxVisibleCharacters = 0; }

  // Under a parent that makes world and local values differ.
  static void Prepare(Transform* transform) {
    // The position and rotation of the target are set after it is attached, so they are relative
    // to this parent and its world values come out different.
    Transform& parent = SceneObject::Create("Parent").GetTransform();
    parent.SetPosition({7, 8, 9});
    parent.SetEulerAngles({5, 10, 15});
    transform->SetParent(&parent, false);
    transform->SetLocalPosition({1, 2, 3});
    // The destination (40, 50, 60) lies 30 degrees from this on each axis. That is less than half
    // a turn, so the fast mode runs straight and a quarter of the way is (17.5, 27.5, 37.5).
    transform->SetLocalRotation(Quaternion::Euler(10, 20, 30));
  }

  // Stretched, so that its size is not its size delta.
  void Prepare(RectTransform* rect) {
    rect->SetParent(&Add<RectTransform>());
    // The anchors span 0.3 of the parent on both axes, so the rectangle measures 0.3 of the
    // parent's size plus the size delta. A builder that confused the two would miss its
    // destination.
    rect->SetAnchorMin({0.1f, 0.6f});
    rect->SetAnchorMax({0.4f, 0.9f});
  }

  void Prepare(ScrollView* view) {
    view->horizontal = true;
    view->content = Add<RectTransform>();
    view->content->SetParent(&view->GetTransform());
    // The content is made very large so that there is room to scroll both ways; without that room
    // a normalized position could not be moved.
    view->content->SetSizeDelta({3000, 5000});
    // Set last, because the normalized position depends on the content and its size. Starting at
    // (0, 1), a tween to 0.4 reads 0.1 for x and 0.85 for y after a quarter.
    view->SetNormalizedPosition({0, 1});
  }
};

TEST_F(BuilderWiringTest, TransformsAndBodies) {
  // ROW appends this after the duration. The Rigidbody row passes no mode, and its macro call then
  // leaves out the extra comma as well.
  constexpr RotationMode mode = RotationMode::Fast;
  ExpectDriven({
      ROW(Transform, TweenPosition, triple, Position()),
      ROW(Transform, TweenPositionX, 70, Position().x),
      ROW(Transform, TweenPositionY, 70, Position().y),
      ROW(Transform, TweenPositionZ, 70, Position().z),
      ROW(Transform, TweenLocalPosition, triple, LocalPosition()),
      ROW(Transform, TweenLocalPositionX, 70, LocalPosition().x),
      ROW(Transform, TweenLocalPositionY, 70, LocalPosition().y),
      ROW(Transform, TweenLocalPositionZ, 70, LocalPosition().z),
      ROW(Transform, TweenLocalScale, triple, LocalScale()),
      ROW(Transform, TweenLocalScaleX, 70, LocalScale().x),
      ROW(Transform, TweenLocalScaleY, 70, LocalScale().y),
      ROW(Transform, TweenLocalScaleZ, 70, LocalScale().z),
      ROW(Transform, TweenRotation, triple, EulerAngles(), mode),
      ROW(Transform, TweenRotationX, 70, EulerAngles().x, mode),
      ROW(Transform, TweenRotationY, 70, EulerAngles().y, mode),
      ROW(Transform, TweenRotationZ, 70, EulerAngles().z, mode),
      ROW(Transform, TweenLocalRotation, triple, LocalRotation().EulerAngles(), mode),
      ROW(Transform, TweenLocalRotationX, 70, LocalRotation().EulerAngles().x, mode),
      ROW(Transform, TweenLocalRotationY, 70, LocalRotation().EulerAngles().y, mode),
      ROW(Transform, TweenLocalRotationZ, 70, LocalRotation().EulerAngles().z, mode),
      ROW(Rigidbody, TweenRotation, triple, Rotation().EulerAngles()),
  });
}

// Size delta and actual size have rows of their own: the first group reads SizeDelta(), while the
// builders with CurrentAnchors in their names are read back through GetRect().
TEST_F(BuilderWiringTest, RectTransforms) {
  ExpectDriven({
      ROW(RectTransform, TweenAnchorMax, pair, AnchorMax()),
      ROW(RectTransform, TweenAnchorMaxX, 0.7f, AnchorMax().x),
      ROW(RectTransform, TweenAnchorMaxY, 0.7f, AnchorMax().y),
      ROW(RectTransform, TweenAnchorMin, pair, AnchorMin()),
      ROW(RectTransform, TweenAnchorMinX, 0.3f, AnchorMin().x),
      ROW(RectTransform, TweenAnchorMinY, 0.3f, AnchorMin().y),
      ROW(RectTransform, TweenAnchoredPosition, pair, AnchoredPosition()),
      ROW(RectTransform, TweenAnchoredPositionX, 70, AnchoredPosition().x),
      ROW(RectTransform, TweenAnchoredPositionY, 70, AnchoredPosition().y),
      ROW(RectTransform, TweenAnchoredPosition3D, triple, AnchoredPosition3D()),
      ROW(RectTransform, TweenPivot, pair, Pivot()),
      ROW(RectTransform, TweenSizeDelta, pair, SizeDelta()),
      ROW(RectTransform, TweenSizeDeltaX, 70, SizeDelta().x),
      ROW(RectTransform, TweenSizeDeltaY, 70, SizeDelta().y),
      ROW(RectTransform, TweenOffsetMax, pair, OffsetMax()),
      ROW(RectTransform, TweenOffsetMaxX, 70, OffsetMax().x),
      ROW(RectTransform, TweenOffsetMaxY, 70, OffsetMax().y),
      ROW(RectTransform, TweenSizeWithCurrentAnchors, pair, GetRect().Size()),
      ROW(RectTransform, TweenSizeXWithCurrentAnchors, 70, GetRect().width),
      ROW(RectTransform, TweenSizeYWithCurrentAnchors, 70, GetRect().height),
  });
}

// The NoAlpha suffix in a row's builder name is what switches ExpectDriven to the target's own
// alpha, so renaming such a builder changes the check too.
TEST_F(BuilderWiringTest, InterfaceComponents) {
  ExpectDriven({
      ROW(Text, TweenColor, tint, GetColor()),
      ROW(Image, TweenColorAlpha, 0.2f, GetColor().a),
      ROW(Image, TweenFillAmount, 0.2f, FillAmount()),
      ROW(Outline, TweenColor, tint, effectColor),
      ROW(Outline, TweenColorNoAlpha, tint, effectColor),
      ROW(Outline, TweenColorAlpha, 0.2f, effectColor.a),
      ROW(CanvasGroup, TweenAlpha, 0.2f, Alpha()),
      ROW(ScrollView, TweenNormalizedPosition, pair, NormalizedPosition()),
      ROW(ScrollView, TweenHorizontalNormalizedPosition, 0.4f, NormalizedPosition().x),
      ROW(ScrollView, TweenVerticalNormalizedPosition, 0.4f, NormalizedPosition().y),
      ROW(Text, TweenFontSize, 70, fontSize),
      ROW(Text, TweenMaxVisibleCharacters, 8, maxVisibleCharacters),
      ROW(Text, TweenCharacterSpacing, 70, characterSpacing),
      ROW(Text, TweenWordSpacing, 70, wordSpacing),
      ROW(Text, TweenLineSpacing, 70, lineSpacing),
      ROW(Text, TweenParagraphSpacingSpacing, 70, paragraphSpacing),
  });
}

// A row reads a single property, so a builder that drives two appears twice. TweenColor on a
// LineRenderer is checked once at the start colour and once at the end colour, with a new target
// for each; TweenWidth and the trail's TweenColorNoAlpha are treated likewise.
TEST_F(BuilderWiringTest, CamerasLightsRenderersAndEmitters) {
  ExpectDriven({
      ROW(Camera, TweenAspect, 3, Aspect()),
      ROW(Camera, TweenBackgroundColor, tint, backgroundColor),
      ROW(Camera, TweenBackgroundColorNoAlpha, tint, backgroundColor),
      ROW(Camera, TweenBackgroundColorAlpha, 0.2f, backgroundColor.a),
      ROW(Camera, TweenFarClipPlane, 70, farClipPlane),
      ROW(Camera, TweenNearClipPlane, 7, nearClipPlane),
      ROW(Camera, TweenFieldOfView, 70, fieldOfView),
      ROW(Camera, TweenOrthoSize, 70, orthographicSize),
      ROW(Camera, TweenRect, Rect(0.1f, 0.2f, 0.3f, 0.4f), rect),
      ROW(Camera, TweenPixelRect, Rect(20, 40, 100, 200), PixelRect()),
      ROW(Light, TweenColor, tint, color),
      ROW(Light, TweenIntensity, 7, intensity),
      ROW(Light, TweenShadowStrenght, 0.1f, shadowStrength),
      ROW(LineRenderer, TweenStartColor, tint, startColor),
      ROW(LineRenderer, TweenColor, tint, startColor),
      ROW(LineRenderer, TweenColor, tint, endColor),
      ROW(LineRenderer, TweenStartWidth, 7, startWidth),
      ROW(LineRenderer, TweenEndWidth, 7, endWidth),
      ROW(LineRenderer, TweenWidth, 7, startWidth),
      ROW(LineRenderer, TweenWidth, 7, endWidth),
      ROW(TrailRenderer, TweenTime, 70, time),
      ROW(TrailRenderer, TweenStartColorNoAlpha, tint, startColor),
      ROW(TrailRenderer, TweenStartColorAlpha, 0.2f, startColor.a),
      ROW(TrailRenderer, TweenEndColorNoAlpha, tint, endColor),
      ROW(TrailRenderer, TweenEndColorAlpha, 0.2f, endColor.a),
      ROW(TrailRenderer, TweenColorNoAlpha, tint, startColor),
      ROW(TrailRenderer, TweenColorNoAlpha, tint, endColor),
      ROW(SpriteRenderer, TweenColor, tint, color),
      ROW(SpriteRenderer, TweenColorNoAlpha, tint, color),
      ROW(SpriteRenderer, TweenColorAlpha, 0.2f, color.a),
      ROW(SoundEmitter, TweenVolume, 0.2f, volume),
      ROW(SoundEmitter, TweenPitch, 2, pitch),
  });
}

}  // namespace
}  // namespace Vandrel
