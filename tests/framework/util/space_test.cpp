/*
 * Checks the camera and bounds helpers of C against small scenes whose answers can be worked out
 * by hand. A test builds its objects, mostly cubes of side 2 from the fixture, calls a helper and
 * compares the result within a small tolerance. The later steps of a test build on the objects and
 * camera settings left by the earlier ones, so their order matters.
 */
#include "framework/util/cameras.h"
#include "framework/util/object_bounds.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/math_matchers.h"
#include "tests/support/world_test.h"

namespace Vandrel {
namespace {

using namespace platform;
using test::Near;

MATCHER_P2(Spans, min, max, "") {
  return test::Gap(arg.Min(), min) < 1e-3f && test::Gap(arg.Max(), max) < 1e-3f;
}

class SpaceTest : public test::WorldTest {
 protected:
  // A mesh from -1 to 1 on every axis.
  MeshRenderer& Cube(Vector3 position, Transform* parent = nullptr) {
    auto& cube = Add<MeshRenderer>("Cube", parent);
    cube.GetTransform().SetLocalPosition(position);
    cube.mesh = Resources::Create<Mesh>();
    cube.mesh->SetVertices({{-Vector3::One()}, {Vector3::One()}});
    return cube;
  }
};

TEST_F(SpaceTest, PixelSizesAgreeWithWhatTheCameraShows) {
  Camera& camera = Add<Camera>();
  for (const auto& [orthographic, narrowestAspect] : {std::pair{false, 0}, {true, 0}, {false, 1}}) {
    camera.orthographic = orthographic;
    camera.narrowestAspect = narrowestAspect;
    const float size = C::ScreenToWorldSize(&camera, 100, 7);
    // The camera stands at the origin and looks along z, so a point raised by `size` at depth 7
    // must land 100 pixels above the middle of the screen.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, size, 7}).y, options.height / 2 + 100, 1e-2f);
    EXPECT_NEAR(C::WorldToScreenSize(&camera, size, 7), 100, 1e-2f);
  }
}

TEST_F(SpaceTest, ACameraGivesPlanesDepthsAndVisibility) {
  EXPECT_EQ(C::GetCamera(nullptr), nullptr);
  Camera& camera = Add<Camera>();
  EXPECT_EQ(C::GetCamera(nullptr, &camera.GetObject()), &camera);
  camera.GetObject().tag = "MainCamera";
  // The bare object carries no camera, so the lookup falls back on the one tagged as main.
  EXPECT_EQ(C::GetCamera(nullptr, &SceneObject::Create("Bare")), &camera);

  camera.nearClipPlane = 2;
  camera.farClipPlane = 10;
  camera.GetTransform().LookAt(Vector3::Right());
  // With near 2 and far 10 these are 1 - 10/2 = -4, 10/2 = 5, and both divided by far: -0.4 and
  // 0.5.
  EXPECT_THAT(C::GetZBufferParams(&camera), Near(Vector4(-4, 5, -0.4f, 0.5f)));
  // The normal is scaled to length 1 and turned into the camera's space, where forward is z. The
  // point lies 5 ahead, hence -5.
  EXPECT_THAT(C::GetClipPlane(&camera, {5, 1, 1}, {3, 0, 0}), Near(Vector4(0, 0, 1, -5)));
  // The far plane is at x = 10: this cube starts at 9.5 and crosses it, the next starts at 10.5
  // and lies beyond.
  EXPECT_TRUE(C::IsVisibleFrom(&Cube({10.5f, 0, 0}), &camera));
  EXPECT_FALSE(C::IsVisibleFrom(&Cube({11.5f, 0, 0}), &camera));
}

TEST_F(SpaceTest, MergedBoundsSkipParticlesAndLeadingEmptyBoxes) {
  // This renderer has no mesh, so its box is empty. Were it merged, the minimum below would be
  // pulled from 9 to the origin.
  Transform& root = Add<MeshRenderer>().GetTransform();
  Cube({10, 0, 0}, &root);
  Cube({20, 0, 0}, &root).SetEnabled(false);
  Cube({30, 0, 0}, &root).GetObject().SetActive(false);
  Cube({40, 0, 0}, &root).GetObject().AddComponent<ParticleEmitter>();
  const SceneObject* go = &root.GetObject();
  EXPECT_THAT(C::GetRendererBounds(go), Spans(Vector3(9, -1, -1), Vector3(31, 1, 1)));
  EXPECT_THAT(C::GetRendererBounds(go, false), Spans(Vector3(9, -1, -1), Vector3(11, 1, 1)));
  // The span runs from -1 at the root to 21 at the cube at 20, whose disabled renderer does not
  // matter to a Transform. The inactive cube and the one with particles stay out.
  EXPECT_EQ(C::GetBounds<Transform>(go, false,
                                    [](Transform* each) {
                                      return Bounds(each->Position(), {2, 2, 2});
                                    })
                .Size()
                .x,
            22);
}

TEST_F(SpaceTest, CalculatedBoundsEncloseTurnedAndOffsetChildren) {
  SceneObject& root = SceneObject::Create("Root");
  Transform* origin = &root.GetTransform();
  origin->SetPosition({100, 0, 0});
  Bounds bounds({}, Vector3::One());
  // With nothing to measure the call fails and also resets the bounds passed in.
  EXPECT_FALSE(C::CalculateBounds(&root, bounds, Space::World));
  EXPECT_EQ(bounds, Bounds());

  root.AddComponent<BoxCollider>();
  EXPECT_TRUE(C::CalculateBounds(&root, bounds, Space::Self));
  EXPECT_EQ(bounds, Bounds({}, Vector3::One()));

  // From here on something shows, so the collider no longer counts.
  Cube({10, 0, 0}, origin).GetTransform().SetEulerAngles({0, 45, 0});
  // A square of half-side 1 turned by 45 degrees reaches the square root of 2 along x and z. The
  // mesh's two vertices alone would reach that far on just one of them, so the corners of its box
  // have to be turned.
  const Vector3 reach(std::sqrt(2.0f), 1, std::sqrt(2.0f));
  for (const bool byMesh : {false, true}) {
    for (const auto& [space, center] :
         {std::pair{Space::World, Vector3(110, 0, 0)}, {Space::Self, {10, 0, 0}}}) {
      C::CalculateBounds(&root, bounds, space, !byMesh, true, byMesh);
      EXPECT_THAT(bounds, Spans(center - reach, center + reach));
    }
  }

  RectTransform& sign = Add<RectTransform>("Sign", origin);
  sign.GetObject().AddComponent<Image>();
  sign.SetSizeDelta({8, 2});
  sign.SetLocalPosition({0, 20, 0});
  sign.SetLocalEulerAngles({0, 0, 90});
  C::CalculateBounds(&root, bounds, Space::Self, false);
  // Turned by 90 degrees, the 8 by 2 sign is 2 wide and 8 high around y = 20. The cube at x = 10
  // is left out, or x would reach beyond 11.
  EXPECT_THAT(bounds, Spans(Vector3(-1, 16, 0), Vector3(1, 24, 0)));
}

}  // namespace
}  // namespace Vandrel
