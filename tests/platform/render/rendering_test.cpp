/*
 * Checks what a built frame holds and when it counts as changed, from the order of draw items and
 * the keys that spare a redraw to ropes, sprites, trails and particles. The fixture puts a camera
 * 10 above the origin, looking down, so a greater y is nearer to it. Tests set up objects, let
 * time pass with Step or RunFor where the outcome depends on it, then build a frame and read its
 * items or vertices. The tables of changes run on one scene, each row on top of the rows before
 * it.
 */
#include "platform/render/rendering.h"

#include <gmock/gmock.h>

#include "platform/kits/rope/rope_renderer.h"
#include "platform/render/camera.h"
#include "platform/render/frame_changes.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/screen.h"
#include "tests/support/math_matchers.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::HasSubstr;

class RenderingTest : public test::WorldTest {
 protected:
  // The base class has to set up its world before the camera can be spawned into it.
  void SetUp() override {
    WorldTest::SetUp();
    Spawn(R"({"components": {"Transform": {"localPosition": [0, 10, 0], "localEulerAngles": [90, 0, 0]},
                             "Camera": {}}})");
  }

  // Makes a new instance of a stored look, so several can be placed and changed separately. The
  // look needs a MeshRenderer at its root, as the result is dereferenced unchecked.
  static MeshRenderer& Place(const char* look, Vector3 position = {}) {
    SceneObject& object = Instantiate(*Resources::Load<SceneObject>(look));
    object.GetTransform().SetPosition(position);
    return *object.GetComponent<MeshRenderer>();
  }

  // Builds a frame anew on each call, so changes made since the last one show. The span looks into
  // that frame and owns nothing, and the first view is that of the fixture's camera.
  static std::span<const DrawItem> Items() {
    const Frame& frame = Rendering::BuildFrame();
    return frame.Items(frame.Views().front());
  }
};

TEST_F(RenderingTest, DrawsStillPassesFirstThenByOrderThenFromFarToNear) {
  Place("Looks/SlotOutline", {1, 2, 0});
  Place("Looks/SlotOutline", {2, 1, 0});
  Place("Looks/SlotOutline", {3, 3, 0}).sortingOrder = -500;
  Place("Looks/SlotOutline", {4, 0, 0}).SetEnabled(false);
  Place("Looks/Hole", {5, 4, 0});
  std::vector<float> drawn;
  for (const DrawItem& item : Items()) drawn.push_back(item.model.Position().x);
  // The x values serve as names. The hole (5) comes first through its still pass although it is
  // the nearest; 3 follows for its low sorting order; 2 lies at y = 1, farther from the camera
  // than 1 at y = 2. The disabled 4 is missing.
  EXPECT_THAT(drawn, ElementsAre(5, 3, 2, 1));
}

TEST_F(RenderingTest, TheStillKeyChangesExactlyWhenTheStillPictureWould) {
  MeshRenderer& hole = Place("Looks/Hole");
  MeshRenderer& pin = Place("Looks/PinHead");
  Light& light = Add<Light>();
  const struct {
    const char* name;
    Action<> change;
    bool redraws;
  } cases[] = {
      {"a pin moves",
       [&] {
         pin.GetTransform().SetPosition({1, 0, 0});
       },
       false},
      {"a pin goes", [&] { pin.SetEnabled(false); }, false},
      {"a hole moves",
       [&] {
         hole.GetTransform().SetPosition({1, 0, 0});
       },
       true},
      {"its colour changes", [&] { hole.SharedMaterial()->SetColor(Color::Red()); }, true},
      {"the light dims", [&] { light.intensity = 0.5f; }, true},
      {"the window grows", [] { Screen::SetSize(1080, 1920); }, true},
      {"the hole goes", [&] { hole.SetEnabled(false); }, true},
  };
  // Pins aren't part of the still picture, so neither moving nor disabling one may touch this key,
  // while the light and the window's size affect it like the holes themselves.
  const auto key = [] { return Rendering::BuildFrame().Views().front().stillKey; };
  for (const auto& [name, change, redraws] : cases) {
    // The key is taken anew before each change, so a row is compared with the state that the rows
    // above have left.
    const std::uint64_t before = key();
    change();
    EXPECT_EQ(key() != before, redraws) << name;
  }
}

TEST_F(RenderingTest, OnlyTheOverlaysMovesAreChangesInPart) {
  MeshRenderer& hole = Place("Looks/Hole");
  const auto atlas = std::make_shared<Texture>(4, 4);
  struct Quad {
    float left, bottom, size;
    PackedColor tint;
  };
  std::vector<Quad> quads = {{10, 10, 20, {}}, {200, 300, 50, {}}};
  // The handler holds references to the quads and the atlas and runs whenever a frame is built, so
  // a row only has to alter these for the next frame to show it.
  Rendering::OnDrawOverlay() += [&](DrawList& list) {
    for (const auto& [left, bottom, size, tint] : quads) {
      const float right = left + size, top = bottom + size;
      list.AddQuad(atlas, {{{left, bottom, 0, 1, tint},
                            {left, top, 0, 0, tint},
                            {right, top, 1, 0, tint},
                            {right, bottom, 1, 1, tint}}});
    }
  };
  const PixelBox window{0, 0, Screen::Width(), Screen::Height()};
  FrameChanges changes;
  // The first frame is taken before the table starts, so that the first row has something to be
  // compared with.
  changes.Take(Rendering::BuildFrame());
  const struct {
    const char* name;
    Action<> change;
    // No value means that nothing needs drawing. For the quad that moves from 10 to 50.5, the old
    // and new places span 10 to 70.5, rounded out to 71; with a pixel to spare that is 9 to 72, a
    // width of 63. A box is cut off at the window's edge, so a quad that moves about beyond it
    // changes nothing. Changes other than moved or tinted quads cost the whole window.
    std::optional<PixelBox> changed;
  } cases[] = {
      {"nothing", [] {}, std::nullopt},
      // The box holds where it was and where it is, with a pixel to spare on each side.
      {"a quad moves", [&] { quads[0].left = 50.5f; }, PixelBox{9, 9, 63, 22}},
      {"a quad darkens",
       [&] {
         quads[1].tint = {9, 9, 9, 255};
       },
       PixelBox{199, 299, 52, 52}},
      {"a quad moves out", [&] { quads[1].left = 1e6f; }, PixelBox{199, 299, window.width - 199, 52}},
      {"it moves on beyond", [&] { quads[1].left = 2e6f; }, std::nullopt},
      {"a quad comes",
       [&] {
         quads.push_back({0, 0, 1, {}});
       },
       window},
      {"the hole moves",
       [&] {
         hole.GetTransform().SetPosition({1, 0, 0});
       },
       window},
      {"the atlas is written", [&] { atlas->Clear(); }, window},
      {"its colour changes", [&] { hole.SharedMaterial()->SetColor(Color::Red()); }, window},
      {"the window grows", [] { Screen::SetSize(1080, 1920); }, PixelBox{0, 0, 1080, 1920}},
      {"the window's pixels are lost", [&] { changes.Forget(); }, PixelBox{0, 0, 1080, 1920}},
  };
  for (const auto& [name, change, changed] : cases) {
    change();
    EXPECT_EQ(changes.Take(Rendering::BuildFrame()), changed) << name;
  }
}

// One row for each thing that the device reads, and a few that it doesn't. A frame whose key stays the
// same is not drawn.
TEST_F(RenderingTest, TheFramesKeyChangesWithAnythingThatTheDeviceReads) {
  int width = 64, height = 48, views = 1;
  Lighting lighting;
  View view;
  view.viewport = {0, 0, width, height};
  view.eye = {0, 0, 1, 0};
  view.forward = {0, 0, -1};
  std::vector<Vertex> vertices = {{{0, 0, 0}, {0, 0, 1}, {0, 0}, {}},
                                  {{1, 0, 0}, {0, 0, 1}, {1, 0}, {}},
                                  {{0, 1, 0}, {0, 0, 1}, {0, 1}, {}}};
  // A later row lengthens this to six with the index 1 repeated, a triangle without any area. The
  // key has to change even so, as it follows the data and not the visible result.
  std::vector<int> indices = {0, 1, 2};
  // Both items share this placement, so a new center shifts them alike and leaves their order, and
  // with it the key, as it was. A new model matrix does reach the key.
  Frame::Placement placement;
  // The first item's texture stands in for its material's, the second's is its material's own.
  Material& material = Resources::Create<Material>();
  Material& own = Resources::Create<Material>();
  ShaderPass pass;
  // Has the same size as the textures that it replaces, so a swap has to be noticed by more than
  // the size.
  const auto spare = std::make_shared<Texture>(2, 2);
  TexturePtr standIn = std::make_shared<Texture>(2, 2);
  const auto picture = std::make_shared<Texture>(2, 2);
  own.SetTexture(Material::MainTextureId(), picture);
  TexturePtr atlas = std::make_shared<Texture>(2, 2);
  const PixelBox corner{0, 0, 5, 5};
  std::optional<PixelBox> clip;
  int quads = 1;
  bool backdrop = false;

  Frame frame;
  // Builds the whole frame again from the variables above, which it holds by reference. A row
  // changes a variable, and the next call puts it into the frame.
  const auto key = [&] {
    frame.Reset(width, height);
    frame.lighting = lighting;
    for (int i = 0; i < views; ++i) {
      frame.BeginView(view);
      const Geometry geometry = frame.AddTriangles(vertices, indices);
      frame.Draw(geometry, material, placement, standIn);
      frame.Draw(geometry, own, placement);
      frame.EndView();
    }
    frame.overlay.SetClip(clip);
    for (int i = 0; i < quads; ++i)
      frame.overlay.AddQuad(atlas, {{{0, 0}, {0, 9, 0, 1}, {9, 9, 1, 1}, {9, 0, 1}}});
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // The clip is lifted before the backdrop is added, since a clipped quad doesn't cover the
    // whole window and would hide nothing.
    frame.overlay.SetClip({});
    if (backdrop) frame.overlay.AddQuad(nullptr, {{{0, 0}, {0, h}, {w, h}, {w, 0}}});
    return frame.Key();
  };
  const struct {
    const char* name;
    Action<> change;
    bool redraws;
  } cases[] = {
      {"nothing", [] {}, false},
      {"the window widens", [&] { ++width; }, true},
      {"the window grows taller", [&] { ++height; }, true},
      {"the light turns", [&] { lighting.toLight = Vector3(1, 0, 0); }, true},
      {"the light reddens", [&] { lighting.color = Color::Red(); }, true},
      {"the shadow turns blue", [&] { lighting.shadowColor = Color::Blue(); }, true},
      {"the shadow fades", [&] { lighting.shadowStrength = 0.5f; }, true},
      {"a view comes", [&] { views = 2; }, true},
      {"the viewport moves", [&] { view.viewport.x = 1; }, true},
      {"the background reddens", [&] { view.background = Color::Red(); }, true},
      {"the camera zooms", [&] { view.viewProjection = Matrix4x4::Scale(Vector3(2, 2, 1)); }, true},
      {"the eye moves", [&] { view.eye = Vector4(0, 0, 2, 1); }, true},
      {"a pixel grows", [&] { view.pixelScale = 2; }, true},
      {"the camera's axes turn, which only the renderers read",
       [&] { view.right = view.up = Vector3(1, 1, 0); }, false},
      {"the items move away together", [&] { placement.center = Vector3(0, 0, -5); }, false},
      {"the items move aside", [&] { placement.model = Matrix4x4::Translate(Vector3(1, 0, 0)); }, true},
      {"a vertex moves", [&] { vertices[0].position.x = 0.5f; }, true},
      {"a vertex turns", [&] { vertices[0].normal = Vector3(0, 1, 0); }, true},
      {"a vertex slides on the texture", [&] { vertices[0].uv.x = 0.5f; }, true},
      {"a vertex darkens", [&] { vertices[0].color.r = 9; }, true},
      {"the winding turns", [&] { std::swap(indices[1], indices[2]); }, true},
      {"a triangle more", [&] { indices.resize(6, 1); }, true},
      {"the colour changes", [&] { material.SetColor(Color::Green()); }, true},
      {"a float changes", [&] { material.SetFloat("_Radius", 1); }, true},
      {"a pass stops blending",
       [&] {
         // The material gets a copy of the pass, so it has to be handed over again after each
         // change. The variable keeps its state for the rows that follow.
         pass.blend = false;
         material.SetPasses({pass});
       },
       true},
      {"a pass tests depth",
       [&] {
         pass.depth = DepthUse::Test;
         material.SetPasses({pass});
       },
       true},
      {"a pass becomes still",
       [&] {
         // Assigns a fresh pass, so blending and depth return to their defaults along with the new
         // still flag.
         pass = {.still = true};
         material.SetPasses({pass});
       },
       true},
      {"a pass more", [&] { material.SetPasses(std::vector(2, pass)); }, true},
      {"the stand-in starts to tile", [&] { standIn->SetRepeats(true); }, true},
      {"the stand-in is told to tile again", [&] { standIn->SetRepeats(true); }, false},
      {"the stand-in is written", [&] { standIn->Clear(); }, true},
      {"the stand-in is swapped", [&] { standIn = spare; }, true},
      {"the stand-in goes", [&] { standIn = nullptr; }, true},
      {"the texture is scaled", [&] { own.SetTextureScale(Vector2(2, 2)); }, true},
      {"the texture is offset", [&] { own.SetTextureOffset(Vector2(0.5f, 0)); }, true},
      {"the texture starts to tile", [&] { picture->SetRepeats(true); }, true},
      {"the texture stops tiling", [&] { picture->SetRepeats(false); }, true},
      {"the texture is swapped", [&] { own.SetTexture(Material::MainTextureId(), spare); }, true},
      {"the atlas starts to tile", [&] { atlas->SetRepeats(true); }, true},
      {"the atlas is swapped", [&] { atlas = spare; }, true},
      {"the atlas goes", [&] { atlas = nullptr; }, true},
      {"the overlay is clipped", [&] { clip = corner; }, true},
      {"the clip widens", [&] { clip->width = 6; }, true},
      {"a quad more", [&] { quads = 2; }, true},
      {"a backdrop hides the scene", [&] { backdrop = true; }, true},
  };
  for (const auto& [name, change, redraws] : cases) {
    const std::uint64_t before = key();
    change();
    EXPECT_EQ(key() != before, redraws) << name;
  }
}

TEST_F(RenderingTest, AnOwnMaterialStartsAsACopyAndChangesOneRendererOnly) {
  MeshRenderer& changed = Place("Looks/PinHead");
  const MeshRenderer& other = Place("Looks/PinHead");
  const Color original = other.SharedMaterial()->GetColor();
  changed.OwnMaterial().SetColor(Color::Green());
  // The second call gives the same material as the first, as both the colour and the offset are
  // found on the drawn one below.
  changed.OwnMaterial().SetTextureOffset({3, 4});

  EXPECT_EQ(other.SharedMaterial()->GetColor(), original);
  const Material& drawn = *Items().front().material;
  EXPECT_EQ(drawn.GetColor("_Color"), Color::Green());
  EXPECT_GT(drawn.GetFloat(Material::PropertyId("_Radius")), 0) << "from the base of its base";
  EXPECT_EQ(drawn.GetTextureOffset(), Vector2(3, 4));
  // Setting the offset alone must leave the scale at its default.
  EXPECT_EQ(drawn.GetTextureScale(), Vector2::One());

  // The reference turns false once the material is destroyed, which shows that the renderer's own
  // material goes with its object. Destroy takes effect during the step, so the step has to come
  // before the check.
  const Ref<Material> own = changed.OwnMaterial();
  Destroy(&changed.GetObject());
  Step();
  EXPECT_FALSE(own);
}

TEST_F(RenderingTest, RefusesAssetsThatCouldNotBeDrawn) {
  // Each row pairs the renderer's fields with a part of the message expected: an index 2 where
  // there are two vertices, two indices that make no whole triangle, and a shader source that
  // doesn't exist.
  const std::pair<std::string, std::string> cases[] = {
      {R"("mesh": {"vertices": [{}, {}], "triangles": [0, 1, 2]})", "mesh.triangles"},
      {R"("mesh": {"vertices": [{}, {}], "triangles": [0, 1]})", "three to a triangle"},
      {R"("material": {"passes": [{"sources": ["Shaders/absent"]}]})", "Shaders/absent.glsl"},
  };
  for (const auto& [fields, complaint] : cases) {
    const std::string json = R"({"components": {"MeshRenderer": {)" + fields + "}}}";
    EXPECT_THAT([&] { Spawn(json); }, testing::ThrowsMessage<AssetError>(HasSubstr(complaint)));
  }
}

TEST_F(RenderingTest, PreparesEachShaderInEachStateOnceAndOneAFrame) {
  const auto holeIn = [](bool still, DepthUse depth) {
    Material& material = Resources::Create<Material>();
    ShaderPass pass;
    pass.sources = {"Shaders/look", "Shaders/decal", "Shaders/hole"};
    pass.still = still;
    pass.depth = depth;
    material.SetPasses({pass});
    return Ref<Material>(material);
  };
  // Destroyed after it is handed to Prepare but before a frame is built, so its combination of
  // shader and state must be passed over without trouble.
  const Ref<Material> gone = holeIn(false, DepthUse::Test);
  // The two pins differ in colour but use the same shaders, which are prepared once for both. The
  // two remaining holes share a shader but differ in state, so it appears twice below, once as
  // still.
  const Ref<Material> materials[] = {
      Resources::Load<Material>("Materials/PinRed"), Resources::Load<Material>("Materials/PinBlue"), gone,
      Resources::Load<Material>("Materials/Hole"), holeIn(false, DepthUse::Ignore)};
  Rendering::Prepare(materials);
  DestroyImmediate(gone);

  std::vector<std::string> prepared;
  // Five shaders are expected at one a frame at most, so the eight frames leave room to see that
  // nothing is prepared again.
  for (int frame = 0; frame < 8; ++frame) {
    const auto warmUps = Rendering::BuildFrame().warmUps;
    ASSERT_LE(warmUps.size(), 1u) << frame;
    for (const DrawItem& item : warmUps) {
      prepared.push_back(item.pass->code->name + (item.pass->still ? " still" : ""));
    }
  }
  EXPECT_THAT(prepared, ElementsAre("the unlit shader", "Shaders/cap_shadow.glsl", "Shaders/pin.glsl",
                                    "Shaders/hole.glsl still", "Shaders/hole.glsl"));
}

TEST_F(RenderingTest, BoundsFollowTheTransform) {
  MeshRenderer& quad = Place("Looks/Hole", {1, 2, 3});
  quad.GetTransform().SetLocalScale({2, 1, 6});
  quad.GetTransform().SetEulerAngles({0, -90, 0});
  // The quad is flat in y. The quarter turn lays its length of 6 along x and its width of 2 along
  // z, so around (1, 2, 3) it reaches from 1 - 3 to 1 + 3 and from 3 - 1 to 3 + 1.
  EXPECT_THAT(quad.GetBounds().Min(), Near(Vector3(-2, 2, 2), 1e-4f));
  EXPECT_THAT(quad.GetBounds().Max(), Near(Vector3(4, 2, 4), 1e-4f));
}

TEST_F(RenderingTest, ARopeRunsFromPinToPinFollowsThemAndHidesWithItsRenderer) {
  SceneObject& root = Spawn(R"({"components": {"RopeSolver": {}}, "children": [{
    "components": {"RopeActor": {"head": "@Head", "tail": "@Tail"},
                   "MeshRenderer": {"material": "Materials/RopeGreen"}, "RopeRenderer": {}},
    "children": [{"name": "Head"}, {"name": "Tail"}]}]})");
  for (const Vector3 tail : {Vector3(2, 0, 0), Vector3(2, 0, 0.5f)}) {
    root.FindDescendant("Tail")->GetTransform().SetPosition(tail);
    Step();
    const auto vertices = Rendering::BuildFrame().Vertices();
    ASSERT_FALSE(vertices.empty());
    // The head stays at the origin, so the way from the first vertex to the last has to equal the
    // tail's position. Any offset from the rope's middle line must be the same at both ends to
    // cancel out.
    EXPECT_THAT(vertices.back().position - vertices.front().position, Near(tail, 1e-4f));
  }
  EXPECT_EQ(Items().front().material, Resources::Load<Material>("Materials/RopeGreen").Get());
  // The MeshRenderer beside it stays enabled, but the rope must vanish all the same.
  root.GetComponentInChildren<rope::RopeRenderer>()->SetEnabled(false);
  EXPECT_TRUE(Items().empty());
}

TEST_F(RenderingTest, ASpriteHangsFromItsPivotAndIsDrawnSharpOverThePins) {
  Resources::OverrideFile("tall.svg", R"(<svg width="100" height="200"><rect width="9" height="9"/></svg>)");
  const auto sprite = Spawn(R"({"components": {"SpriteRenderer": {"sprite": "tall", "pivot": [0, 1]}}})")
                          .GetComponent<Renderer>();
  Place("Looks/PinHead", {0, 2, 0});
  // The picture of 100 by 200 pixels becomes 1 by 2 units. With the pivot at its upper left corner
  // it reaches 1 to the right and 2 down from the object.
  EXPECT_EQ(sprite->GetBounds(), Bounds::FromMinMax({0, -2, 0}, {1, 0, 0}));
  for (const float scale : {1.0f, 3.0f}) {
    sprite->GetTransform().SetLocalScale(Vector3::One() * scale);
    // The sprite is one unit wide before scaling, so its scale divided by the size of a pixel
    // gives its width on the screen in pixels.
    const float shownWidth = scale / Rendering::BuildFrame().Views().front().PixelSize({});
    // The pin lies nearer to the camera, yet the sprite has to be the last item, which is drawn
    // over the others.
    const TexturePtr texture = Items().back().texture;
    ASSERT_TRUE(texture);
    // The texture may have 0.97 to 1.43 times the pixels shown, at either scale. One made once and
    // then stretched threefold would fall outside that range.
    EXPECT_NEAR(texture->Width() / shownWidth, 1.2f, 0.23f);
  }
}

TEST_F(RenderingTest, ATrailForgetsWhereItWasAfterItsTime) {
  auto& trail = Add<TrailRenderer>();
  trail.time = 0.5f;
  // Without any width the bounds hold just the path itself, so their edge shows where the oldest
  // remaining point lies.
  trail.startWidth = trail.endWidth = 0;
  for (int frame = 1; frame <= 120; ++frame) {
    trail.GetTransform().SetPosition({frame / 60.0f, 0, 0});
    Step();
  }
  // The trail moves one unit a second and ends at x = 2, so half a second back is x = 1.5.
  EXPECT_NEAR(trail.GetBounds().Min().x, 1.5f, 0.02f);
  EXPECT_FALSE(Items().empty());
  // The object stands still for longer than the trail's time, so all the points have expired.
  RunFor(0.6);
  EXPECT_TRUE(Items().empty());
}

TEST_F(RenderingTest, ParticlesFlyTheSameWayAtAnyFrameRate) {
  for (const int rate : {15, 240}) {
    frameTime = 1.0 / rate;
    const auto emitter = Spawn(R"({"components": {"Transform": {"localEulerAngles": [0, 90, 0]},
      "ParticleEmitter": {"count": 1, "delay": [0.5, 0.5], "lifetime": [2, 2], "heading": [0, 0],
                          "speed": [4, 4], "gravity": [0, 0, -2]}}})")
                             .GetComponent<ParticleEmitter>();
    EXPECT_EQ(emitter->LiveCount(), 0);
    Step(2 * rate);
    // After the delay of 0.5 the particle has flown for 1.5 of the 2 seconds: 4 * 1.5 = 6 along x,
    // where the quarter turn points it, and -2 * 1.5 * 1.5 / 2 = -2.25 along z, as gravity isn't
    // turned with the emitter. Adding up speeds frame by frame would miss this by about 0.1 at 15
    // frames a second, well beyond the tolerance.
    EXPECT_THAT(emitter->GetBounds().center, Near(Vector3(6, 0, -2.25f), 0.01f)) << rate;
  }
}

TEST_F(RenderingTest, TheEffectsShowWhereTheyArePutAndEndWithinThreeSeconds) {
  for (const char* name : {"Effects/Merge", "Effects/Confetti"}) {
    Instantiate(*Resources::Load<SceneObject>(name)).GetTransform().SetPosition({100, 0, 0});
    RunFor(0.2);
    const auto vertices = Rendering::BuildFrame().Vertices();
    EXPECT_FALSE(vertices.empty()) << name;
    // Vertices left around the origin, as if the effect ignored its object's position, would fail
    // here.
    for (const Vertex& vertex : vertices) ASSERT_NEAR(vertex.position.x, 100, 5) << name;
    // Together with the 0.2 seconds above this makes three, by which time nothing may be left to
    // draw.
    RunFor(2.8);
    EXPECT_TRUE(Items().empty()) << name;
  }
}

}  // namespace
}  // namespace platform
