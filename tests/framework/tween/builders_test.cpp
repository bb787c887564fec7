/*
 * Checks what the tween builders do beyond moving one property: combining on one target, choosing
 * a way round for rotations, surviving a destroyed target and leaving undriven channels alone.
 * Tweens are either played for one frame, a quarter of a second, to look at a value in between, or
 * completed at once to look at the end state. Most cases share a transform that SetUp creates
 * afresh.
 */
#include "framework/tween/tween_extension.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "tests/framework/tween/tween_test.h"

namespace Vandrel {
namespace {

using namespace platform;
using namespace TweenExtension;

class BuildersTest : public TweenTest {
 protected:
  template <class T>
  T* New() {
    return &Add<T>();
  }

  // Completes the tweens in the order listed, so a later one sees the results of those before it.
  static void Finish(std::initializer_list<TweenPtr> tweens) {
    for (const TweenPtr& tween : tweens) tween->Complete();
  }

  void SetUp() override {
    TweenTest::SetUp();
    transform = SceneObject::Create("Target").GetTransform();
  }

  // A Ref rather than a plain pointer, because one test destroys the object and goes on using the
  // reference.
  Ref<Transform> transform;
};

TEST_F(BuildersTest, TweensOfDifferentAxesCombine) {
  transform->SetLocalScale({0, 2, 3});
  TweenLocalScaleX(transform, 8, 1)->Play();
  TweenLocalScaleZ(transform, 7, 0.5f)->Play();
  Step();
  // After 0.25 s, x is a quarter of the way from 0 to 8 and z, with half the duration, is halfway
  // from 3 to 7. The y of 2 shows that neither tween writes back a whole vector of its own.
  EXPECT_EQ(transform->LocalScale(), Vector3(2, 2, 5));
}

TEST_F(BuildersTest, RotationsChooseTheirWayAtTheFirstStart) {
  // The tweens are built before the loop turns the object to 350, so a start angle taken at
  // construction would give wrong results.
  const struct {
    TweenPtr tween;
    float afterAQuarter;
  } rows[] = {
      {TweenRotationZ(transform, 30, 1, RotationMode::Fast), 0},
      {TweenLocalRotationZ(transform, 30, 1, RotationMode::Beyond360), 270},
      {TweenRotation(transform, {0, 0, 30}, 1, RotationMode::Fast), 0},
      {TweenLocalRotation(transform, {0, 0, 750}, 1, RotationMode::Beyond360), 90},
  };
  for (const auto& [tween, afterAQuarter] : rows) {
    transform->SetRotation(Quaternion::Euler(0, 0, 350));
    tween->Play();
    Step();
    // Fast goes from 350 to 30 by +40, and a quarter of that reaches 360, or 0. Beyond360 takes
    // the numbers literally: -320 leads to 270, and +400 towards 750 leads to 450, or 90.
    EXPECT_NEAR(Angle(transform->Rotation(), Quaternion::Euler(0, 0, afterAQuarter)), 0, 0.1);
    // Stops this row's tween before the next one turns the same transform.
    tween->Kill();
  }
}

TEST_F(BuildersTest, ALostTargetEndsTheRunUntouched) {
  const TweenPtr stepped = TweenPosition(transform, Vector3::One(), 1)->SetLoops(-1);
  const TweenPtr completed = TweenLocalScale(transform, Vector3::One(), 1);
  stepped->OnComplete(Note("stepped"))->Play();
  completed->OnComplete(Note("completed"))->Play();
  DestroyImmediate(&transform->GetObject());
  completed->Complete();
  // The endless loop would never finish by itself; the lost target makes it complete on this step.
  Step();
  TweenRotationX(transform, 1, 1, RotationMode::Fast)->OnComplete(Note("missing"))->Play();
  EXPECT_EQ(TakeNotes(), "completed stepped missing");
  // An empty body reference is refused by the builder itself, whereas the lost transform above
  // still gave a tween that completed.
  EXPECT_THROW(TweenPosition(Ref<Rigidbody>(), Vector3::One(), 1), ArgumentError);
}

TEST_F(BuildersTest, BodiesMoveTheirTransforms) {
  Rigidbody* body = &transform->GetObject().AddComponent<Rigidbody>();
  body->MoveRotation(Quaternion::Euler(0, 0, 45));
  Finish({TweenPosition(body, {1, 2, 3}, 1), TweenRotation(body, Vector2(10, 20), 1),
          TweenPosition(&transform->GetObject().AddComponent<Rigidbody2D>(), {4, 5}, 1)});
  // The 2D body runs last and replaces x and y, while z keeps the 3 from the first tween.
  EXPECT_EQ(transform->Position(), Vector3(4, 5, 3));
  EXPECT_NEAR(Angle(transform->Rotation(), Quaternion::Euler(10, 20, 0)), 0, 0.1);
}

TEST_F(BuildersTest, ActualSizeAllowsForTheAnchors) {
  RectTransform *parent = New<RectTransform>(), *child = New<RectTransform>();
  child->SetParent(parent);
  // The anchors come first because the size delta depends on them.
  Finish({TweenSizeDelta(parent, {400, 200}, 1), TweenAnchorMinX(child, 0, 1), TweenAnchorMaxY(child, 1, 1),
          TweenSizeXWithCurrentAnchors(child, 50, 1)});
  EXPECT_EQ(child->GetRect().Size(), Vector2(50, 200));
  // The anchors span half of the parent's 400, so a width of 50 needs a delta of 50 - 200 = -150.
  // The height has not been driven: 100 from the anchors plus a delta of 100 gives 200.
  EXPECT_EQ(child->SizeDelta(), Vector2(-150, 100));
}

TEST_F(BuildersTest, ColourBuildersKeepTheChannelsTheyDoNotDrive) {
  Image* image = New<Image>();
  image->SetColor({1, 1, 1, 0.5f});
  Finish({TweenColorNoAlpha(image, Color::Red(), 1)});
  EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.5f));

  TrailRenderer* trail = New<TrailRenderer>();
  // The alpha tween covers both ends of the trail, yet the white and blue set before it must
  // remain.
  Finish({TweenEndColor(trail, Color::Blue(), 1), TweenColorAlpha(trail, 0, 1)});
  EXPECT_EQ(trail->startColor, Color(1, 1, 1, 0));
  EXPECT_EQ(trail->endColor, Color(0, 0, 1, 0));

  Text* text = New<Text>();
  Finish({TweenFaceColor(text, {2, -1, 0.2f}, 1)});
  TweenFaceColorAlpha(text, 0, 1)->Play();
  Step();
  // The face colour is stored in bytes: 2 and -1 are clamped to 255 and 0, and 0.2 becomes 51. A
  // quarter of the way to transparent leaves 255 * 0.75 = 191.25, stored as 191.
  EXPECT_EQ(text->faceColor, Color32(255, 0, 51, 191));
}

TEST_F(BuildersTest, SizeGroupsSplitTheirDestination) {
  LayoutElement* element = New<LayoutElement>();
  // Six different numbers reveal a width and height that were swapped or sent to the wrong group.
  Finish({TweenMinSize(element, {1, 2}, 1), TweenPreferedSize(element, {3, 4}, 1),
          TweenFlexibleSize(element, {5, 6}, 1)});
  EXPECT_EQ(Vector3(element->minWidth, element->preferredWidth, element->flexibleWidth), Vector3(1, 3, 5));
  EXPECT_EQ(Vector3(element->minHeight, element->preferredHeight, element->flexibleHeight), Vector3(2, 4, 6));
}

TEST_F(BuildersTest, MaterialPropertiesGoByNameByIdOrAsTheMainOne) {
  Material material;
  Finish({TweenColor(&material, Color::Green(), 1),
          TweenColorAlpha(&material, 0.5f, Material::MainColorId(), 1),
          TweenFloat(&material, 3, "_Radius", 1), TweenTextureOffset(&material, {1, 2}, 1),
          TweenTextureScale(&material, {3, 4}, "_Texture", 1)});
  // The first tween names no property and the second passes the main colour's id, yet both must
  // land in _Color: green from one, alpha from the other.
  EXPECT_EQ(material.GetColor("_Color"), Color(0, 1, 0, 0.5f));
  EXPECT_EQ(material.GetFloat(Material::PropertyId("_Radius")), 3);
  EXPECT_EQ(material.GetTextureOffset(), Vector2(1, 2));
  EXPECT_EQ(material.GetTextureScale(), Vector2(3, 4));
}

}  // namespace
}  // namespace Vandrel
