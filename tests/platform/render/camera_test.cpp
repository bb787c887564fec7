/*
 * Checks that the camera's ways of relating the world to the screen agree with one another, and
 * what it sees. The tests share a camera that looks straight down from a height of 10, so a
 * point's depth is 10 less its y, x runs to the right and z runs up the screen. The screen's size
 * is set before anything is measured, as the conversions depend on it.
 */
#include "platform/render/camera.h"

#include "platform/scene/screen.h"
#include "tests/support/math_matchers.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

using test::Near;

class CameraTest : public test::WorldTest {
 protected:
  // Ten units above the origin, looking down; it sees 10 units to either side along z.
  Camera& AddCamera() {
    Camera& camera = Add<Camera>();
    camera.fieldOfView = 90;
    // Half of 90 degrees has a tangent of 1, so at a depth of 10 the perspective view reaches as
    // far as the orthographic one.
    camera.orthographicSize = 10;
    camera.GetTransform().SetPosition({0, 10, 0});
    camera.GetTransform().SetEulerAngles({90, 0, 0});
    return camera;
  }
};

TEST_F(CameraTest, ConversionsRaysAndTheDrawnPictureAgree) {
  Screen::SetSize(400, 800);
  const struct {
    bool orthographic;
    Rect rect;
    Vector3 world, screen;
  } cases[] = {
      {false, {0, 0, 1, 1}, {2.5f, 0, 5}, {300, 600, 10}},
      {false, {0, 0, 1, 1}, {1, 5, -1}, {280, 320, 5}},
      {true, {0, 0, 1, 1}, {1, 5, -1}, {240, 360, 5}},
      {false, {0.5f, 0, 0.5f, 0.5f}, {2.5f, 0, 5}, {350, 300, 10}},
  };
  Camera& camera = AddCamera();
  // In the second case the depth is 5 and the window half as wide as high, so the view reaches 2.5
  // to the side and 5 up. The point (1, -1) lies at 0.4 and -0.2 of that, which gives 200 + 80 and
  // 400 - 80 pixels.
  for (const auto& [orthographic, rect, world, screen] : cases) {
    camera.orthographic = orthographic;
    camera.rect = rect;
    EXPECT_THAT(camera.WorldToScreenPoint(world), Near(screen, 0.01f));
    EXPECT_THAT(camera.ScreenToWorldPoint(screen), Near(world, 0.001f));

    const Ray ray = camera.ScreenPointToRay(Vector2(screen));
    EXPECT_THAT(ray.GetPoint(Distance(ray.origin, world)), Near(world, 0.001f));

    const View view = camera.GetView();
    // Maps the projection's range of -1 to 1 onto 0 to 1, as a share of the viewport.
    const Vector3 drawn = (view.viewProjection.MultiplyPoint(world) + Vector3::One()) / 2;
    EXPECT_NEAR(view.viewport.x + drawn.x * view.viewport.width, screen.x, 0.01f);
    EXPECT_NEAR(view.viewport.y + drawn.y * view.viewport.height, screen.y, 0.01f);
    // A step to the right by the size of one pixel at that depth has to move the point by one
    // pixel.
    EXPECT_NEAR(camera.WorldToScreenPoint(world + view.right * view.PixelSize(world)).x, screen.x + 1, 0.01f);
  }
}

TEST_F(CameraTest, ANarrowWindowKeepsTheWidthAndAWideOneTheHeight) {
  Camera& camera = AddCamera();
  camera.narrowestAspect = 0.5f;
  Screen::SetSize(200, 800);
  // The window's aspect of 0.25 is below the narrowest, so the half width stays at 10 * 0.5 = 5
  // and the half height grows to 5 / 0.25 = 20.
  EXPECT_THAT(camera.ViewportToWorldPoint({1, 1, 10}), Near(Vector3(5, 0, 20), 0.001f));
  Screen::SetSize(1600, 800);
  EXPECT_THAT(camera.ViewportToWorldPoint({1, 1, 10}), Near(Vector3(20, 0, 10), 0.001f));
}

TEST_F(CameraTest, SeesBoxesThatReachIntoItsFrustum) {
  Screen::SetSize(400, 800);
  Camera& camera = AddCamera();
  camera.farClipPlane = 20;
  // The boxes reach 1 from their centre. At y = 0 the view ends at x = 5, so the box at 5.5
  // reaches in and the one at 7 doesn't. The last two lie behind the camera and beyond the far
  // plane at y = -10.
  const std::pair<Vector3, bool> cases[] = {{{0, 0, 0}, true},    {{5.5f, 0, 0}, true}, {{7, 0, 0}, false},
                                            {{0, 0, -13}, false}, {{0, 12, 0}, false},  {{0, -12, 0}, false}};
  for (const auto& [center, seen] : cases) {
    EXPECT_EQ(camera.Sees({center, {2, 2, 2}}), seen) << center.x << " " << center.y << " " << center.z;
  }
}

TEST_F(CameraTest, TheMainCameraIsTaggedAndEnabled) {
  AddCamera();
  // An enabled camera without the tag is not taken as a substitute.
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& tagged = AddCamera();
  tagged.GetObject().tag = "MainCamera";
  EXPECT_EQ(Camera::Main(), &tagged);
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace platform
