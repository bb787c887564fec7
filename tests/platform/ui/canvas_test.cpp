/*
 * Spawns small canvases from JSON text and checks where their elements land, what they draw and
 * what a pointer hits. Show wraps a canvas around children that Element writes; OnScreen and
 * NameAt then ask the live scene, while Draw fills one shared list through CanvasStack. Each Draw
 * resets that list, so a reference to it shows the latest drawing. After a change to the screen,
 * the camera or a layout, Step has to run before positions are read.
 */
#include "platform/ui/canvas.h"

#include <gmock/gmock.h>

#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/canvas_stack.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "tests/support/math_matchers.h"
#include "tests/support/ui_test.h"

namespace platform {
namespace {

using test::Near;
using testing::ElementsAre;

// The screen is 540 x 960, so a canvas unit is half a pixel.
class CanvasTest : public test::UiTest {
 protected:
  CanvasTest() {
    options.files["Pill.svg"] =
        R"(<svg width="100" height="50" data-border="20"><rect width="100" height="50"/></svg>)";
  }

  Canvas& Show(const std::string& children) {
    return *Spawn(R"({"components": {"RectTransform": {}, "Canvas": {}, "CanvasScaler": {}}, "children": [)" +
                  children + "]}")
                .GetComponent<Canvas>();
  }

  static std::string Element(const std::string& name, const std::string& rect,
                             const std::string& components = "", const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "components": {"RectTransform": {)" + rect + "}" +
           (components.empty() ? "" : ", ") + components + R"(}, "children": [)" + children + "]}";
  }

  static RectTransform& RectOf(std::string_view name) { return *Control(name).GetComponent<RectTransform>(); }

  // Low corner first, then the opposite one, in pixels. Two corners are enough only while the
  // element is not rotated.
  static Vector4 OnScreen(std::string_view name) {
    const auto corners = RectOf(name).WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
  }

  static std::string NameAt(Vector2 screen) {
    const Graphic* hit = CanvasStack::GraphicAt(screen);
    return hit ? hit->Name() : "";
  }

  const DrawList& Draw() {
    list_.Reset(Screen::Width(), Screen::Height());
    CanvasStack::Draw(list_);
    return list_;
  }

  // The bounds start inside out, at 1e9 and -1e9, so that the first vertex sets both. A drawing
  // without vertices leaves them that way, which cannot pass for a real result.
  Vector4 DrawnBounds() {
    Vector2 low(1e9f, 1e9f), high = -low;
    for (const DrawVertex& vertex : Draw().Vertices()) {
      low = Min(low, {vertex.x, vertex.y});
      high = Max(high, {vertex.x, vertex.y});
    }
    return {low.x, low.y, high.x, high.y};
  }

 private:
  DrawList list_;
};

TEST_F(CanvasTest, AnchorsPivotAndOffsetsPlaceAnElementAndItsCopy) {
  // In the second case the top right corner sits 20 and 40 units, so 10 and 20 pixels, inside
  // (540, 960), at (530, 940). In the third the width is 540 - 40 = 500 and the pivot rests a
  // quarter of the way between the anchors, at 135, so the left edge is 135 - 0.25 * 500 = 10.
  const std::pair<const char*, Vector4> cases[] = {
      {"", {245, 455, 295, 505}},
      {R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-20, -40])",
       {480, 890, 530, 940}},
      {R"("anchorMin": [0, 0], "anchorMax": [1, 0.5], "sizeDelta": [-80, 0], "pivot": [0.25, 0])",
       {10, 0, 510, 480}},
      {R"("anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [10, 20], "offsetMax": [-30, -40])",
       {5, 10, 525, 940}},
      {R"("pivot": [0, 0], "localScale": [2, 3, 1])", {270, 480, 370, 630}},
  };
  for (const auto& [fields, expected] : cases) {
    SCOPED_TRACE(fields);
    Canvas& canvas = Show(Element("A", fields));
    EXPECT_THAT(OnScreen("A"), Near(expected));
    Instantiate(Control("A"), &canvas.GetTransform()).SetName("Copy");
    EXPECT_THAT(OnScreen("Copy"), Near(expected));
    DestroyImmediate(&canvas.GetObject());
  }
}

TEST_F(CanvasTest, WorldAndAnchoredPositionsAgreeAndFollowTheScreen) {
  Show(Element("A", R"("anchorMin": [1, 1], "anchorMax": [1, 1])"));
  RectOf("A").SetPosition({500, 900, 0});
  // The anchor is the corner (540, 960), so (500, 900) is 40 and 60 pixels short of it, or 80 and
  // 120 units. The local position counts from the middle of the canvas: (500 - 270) * 2 = 460 and
  // (900 - 480) * 2 = 840.
  EXPECT_THAT(RectOf("A").AnchoredPosition(), Near(Vector2(-80, -120)));
  EXPECT_THAT(RectOf("A").LocalPosition(), Near(Vector3(460, 840, 0)));
  Screen::SetSize(1280, 480);
  Step();
  EXPECT_THAT(RectOf("A").Position(), Near(Vector3(1260, 450, 0)));
}

TEST_F(CanvasTest, TheScalerMatchesTheScreenByItsMode) {
  CanvasScaler& scaler = *Show("").GetComponent<CanvasScaler>();
  // The width alone would give a scale of 2 and the height alone 0.5. Expand takes the smaller,
  // Shrink the larger. A match blends them by powers: halfway gives 2^0.5 * 0.5^0.5 = 1, where a
  // plain average would give 1.25.
  const std::tuple<ScreenMatchMode, float, float> cases[] = {
      {ScreenMatchMode::Expand, 0, 0.5f},
      {ScreenMatchMode::Shrink, 0, 2},
      {ScreenMatchMode::MatchWidthOrHeight, 0, 2},
      {ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1},
      {ScreenMatchMode::MatchWidthOrHeight, 1, 0.5f},
  };
  for (const auto& [mode, match, scale] : cases) {
    scaler.screenMatchMode = mode;
    scaler.matchWidthOrHeight = match;
    EXPECT_FLOAT_EQ(scaler.ScaleFor({2160, 960}), scale);
  }
}

TEST_F(CanvasTest, ACameraCanvasCoversTheScreenFromInFrontOfItsCamera) {
  Canvas& canvas = Show(Element("A", R"("anchoredPosition": [200, 400])", R"("Image": {})"));
  canvas.renderMode = RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = Add<Camera>();
  // Turned by 90 degrees about x the camera looks straight down, so the canvas has to follow to
  // 100 below it. Drawing and hits stay in screen pixels: (200, 400) units from the middle is
  // (370, 680).
  canvas.worldCamera->GetTransform().SetEulerAngles({90, 0, 0});
  Step();
  EXPECT_THAT(canvas.GetTransform().Position(), Near(Vector3(0, -100, 0), 0.01f));
  EXPECT_THAT(DrawnBounds(), Near(Vector4(345, 655, 395, 705), 0.1f));
  EXPECT_EQ(NameAt({370, 680}), "A");
}

TEST_F(CanvasTest, APointerHitsWhatIsSortedLastUnlessItIsLetThrough) {
  const std::string image = R"("Image": {"color": "#00000000"})";
  Show(Element("Raised", "", image + R"(, "Canvas": {"sortingOrder": 1}, "GraphicRaycaster": {})") + "," +
       Element("Parent", "", image, Element("Child", "", image)) + "," +
       Element("Group", "", R"("CanvasGroup": {"alpha": 0})", Element("Later", "", image)) + "," +
       Element("Label", "", R"("Text": {"text": "Hi"})"));
  // The elements all cover this point, so each step below takes the front one out of the way and
  // the next must answer. Label comes last but is not hit, since its text lets pointers through.
  const Vector2 centre(270, 480);
  EXPECT_EQ(NameAt(centre), "Raised");
  Control("Raised").GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_EQ(NameAt(centre), "Later");
  Control("Group").GetComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(NameAt(centre), "Child");
  RectOf("Child").SetLocalScale({0, 0, 0});
  EXPECT_EQ(NameAt(centre), "Parent");
  EXPECT_FALSE(IsOverUi({300, 480}));
  // Unrotated, Parent ends at x = 295. Turned by 45 degrees its corner reaches 25 * 1.41 = 35
  // pixels from the middle, to about 305, so 300 is now inside.
  RectOf("Parent").SetLocalEulerAngles({0, 0, 45});
  EXPECT_TRUE(IsOverUi({300, 480}));
  Control("Parent").SetActive(false);
  EXPECT_FALSE(IsOverUi(centre));
}

TEST_F(CanvasTest, GroupsMultiplyAlphaAndClipsCutDrawingAndPointers) {
  const std::string half = R"("CanvasGroup": {"alpha": 0.5})";
  Show(Element("Window", "", half + R"(, "RectClip": {})",
               Element("Wide", R"("sizeDelta": [400, 50])", half + R"(, "Image": {})") + "," +
                   Element("Away", R"("anchoredPosition": [300, 0])", R"("Image": {})")));
  const DrawList& list = Draw();
  // Only Wide leaves a quad: Away is centred at 270 + 150 = 420, wholly outside the clip. Both
  // groups apply to Wide, so its alpha is 255 * 0.5 * 0.5 = 63.75, rounded to 64.
  ASSERT_EQ(list.Vertices().size(), 4u);
  EXPECT_EQ(list.Vertices()[0].color.a, 64);
  EXPECT_EQ(list.Batches()[0].clip, (PixelBox{245, 455, 50, 50}));
  EXPECT_EQ(NameAt({290, 480}), "Wide");
  EXPECT_EQ(NameAt({300, 480}), "");
}

TEST_F(CanvasTest, ImagesCoverWhatTheirTypeSays) {
  // The last number counts quads. Borders of 20 scaled by 9 take 180 units a side; twice that
  // exceeds the height of 200, so the middle row vanishes and 3 columns by 2 rows remain. A fill
  // amount of 5 counts as 1.
  const std::tuple<const char*, Vector4, std::size_t> cases[] = {
      {R"("sprite": "Pill")", {170, 430, 370, 530}, 1},
      {R"("sprite": "Pill", "type": "Sliced")", {170, 430, 370, 530}, 9},
      {R"("sprite": "Pill", "type": "Sliced", "borderScale": 9)", {170, 430, 370, 530}, 6},
      {R"("sprite": "Pill", "type": "Filled", "fillAmount": 0.5)", {170, 430, 270, 530}, 9},
      {R"("type": "Filled", "fillMethod": "Vertical", "fillAmount": 0.25)", {170, 430, 370, 455}, 1},
      {R"("type": "Filled", "fillAmount": 5)", {170, 430, 370, 530}, 1},
  };
  for (const auto& [fields, bounds, quads] : cases) {
    SCOPED_TRACE(fields);
    Canvas& canvas =
        Show(Element("A", R"("sizeDelta": [400, 200])", std::string(R"("Image": {)") + fields + "}"));
    EXPECT_THAT(DrawnBounds(), Near(bounds));
    EXPECT_EQ(Draw().Vertices().size(), 4 * quads);
    DestroyImmediate(&canvas.GetObject());
  }
  Show(Element("A", R"("sizeDelta": [400, 400])", R"("Image": {"sprite": "Pill", "preserveAspect": true})"));
  EXPECT_THAT(DrawnBounds(), Near(Vector4(170, 430, 370, 530)));
  Control("A").GetComponent<Image>()->SetNativeSize();
  EXPECT_EQ(RectOf("A").SizeDelta(), Vector2(100, 50));
}

TEST_F(CanvasTest, ASpriteIsRasterisedAgainOnlyOnceItsSizeHasComeToRest) {
  Show(Element("A", "", R"("Image": {"sprite": "Pill"})"));
  const auto textureWidth = [&] { return Draw().Batches().front().texture->Width(); };
  // Every pass asks for another size, so none is at rest and the texture keeps its 50 pixels.
  // Rasterising for each would repeat the work on every frame of an animation.
  for (float scale = 0.1f; scale < 1.5f; scale += 0.05f) {
    RectOf("A").SetLocalScale(Vector3::One() * scale);
    EXPECT_EQ(textureWidth(), 50) << scale;
  }
  RectOf("A").SetLocalScale(Vector3::One() * 1.6f);
  for (int frame = 0; frame < 10; ++frame) Draw();
  EXPECT_EQ(textureWidth(), 80);
}

TEST_F(CanvasTest, APngIsMadeSmallerButNeverLarger) {
  const Ref<Sprite> flag = Resources::Load<Sprite>("Countries/Flags/FR");
  EXPECT_EQ(flag->TextureFor(flag->NativeSize() * 3)->Height(), flag->NativeSize().y);
  const auto pixels = flag->TextureFor({9, 5})->Pixels();
  const auto left = pixels.subspan(4 * (2 * 9 + 1)), right = pixels.subspan(4 * (2 * 9 + 7));
  EXPECT_GT(left[2], 2 * left[0]) << "blue";
  EXPECT_GT(right[0], 2 * right[2]) << "red";
}

TEST_F(CanvasTest, ADamagedPictureIsReportedByName) {
  Resources::OverrideFile("Empty.svg", "<svg/>");
  EXPECT_THAT([] { Resources::Load<Sprite>("Empty"); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("Empty.svg")));
  Resources::OverrideFile("Cut.png", Resources::ReadFile("Countries/Flags/FR.png")->substr(0, 60));
  Show(Element("A", "", R"("Image": {"sprite": "Cut"})"));
  Draw();
  Draw();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Cut")));
}

TEST_F(CanvasTest, TextsShareOneBatchAndLieOnThePixelGrid) {
  // 333 units are 166.5 pixels, a fraction that the letters must not inherit. The blank makes no
  // quad: A has 3 letters and 3 shadows, B the 2 characters it may show.
  Show(Element("A", R"("sizeDelta": [333, 77])", R"("Text": {"text": "a bc"}, "Shadow": {})") + "," +
       Element("B", "", R"("Text": {"text": "defg", "fontSize": 31, "maxVisibleCharacters": 2})"));
  const DrawList& list = Draw();
  EXPECT_EQ(list.Batches().size(), 1u);
  EXPECT_EQ(list.Vertices().size(), 4u * (3 + 3 + 2));
  for (const DrawVertex& v : list.Vertices())
    EXPECT_EQ(Vector2(v.x, v.y), Vector2(std::round(v.x), std::round(v.y)));
  Control("A").GetComponent<Text>()->SetText("a");
  EXPECT_EQ(Draw().Vertices().size(), 4u * (1 + 1 + 2));
}

TEST_F(CanvasTest, ALayoutGroupLinesUpItsActiveChildren) {
  Show(Element("Row", R"("sizeDelta": [1000, 200])", R"("LayoutGroup": {"spacing": 20, "padding": [10, 10]})",
               Element("A", "") + "," +
                   Element("B", "", R"("LayoutElement": {"flexibleWidth": 1, "flexibleHeight": 1})") + "," +
                   Element("C", "", R"("LayoutElement": {"preferredWidth": 40, "minWidth": 60})") + "," +
                   Element("Free", "", R"("LayoutElement": {"ignoreLayout": true})")));
  Step(2);
  // Padding leaves 25 to 515 of Row. A keeps 50 pixels, C gets 30 because its minimum of 60 units
  // beats the preferred 40, and the gaps take 20, so flexible B receives 490 - 50 - 30 - 20 = 390.
  EXPECT_THAT(OnScreen("A"), Near(Vector4(25, 455, 75, 505)));
  EXPECT_THAT(OnScreen("B"), Near(Vector4(85, 435, 475, 525)));
  EXPECT_THAT(OnScreen("C"), Near(Vector4(485, 455, 515, 505)));
  EXPECT_THAT(OnScreen("Free"), Near(Vector4(245, 455, 295, 505)));

  Control("B").SetActive(false);
  LayoutGroup& group = *Control("Row").GetComponent<LayoutGroup>();
  group.direction = LayoutDirection::Column;
  group.childAlignment = Alignment::UpperRight;
  group.fitContent = true;
  Step();
  // Two children of 50 pixels, one gap of 10 and 10 of padding make Row 120 high about its middle
  // at 480. Inactive B takes neither room nor a gap.
  EXPECT_THAT(OnScreen("Row"), Near(Vector4(20, 420, 520, 540)));
  EXPECT_THAT(OnScreen("A"), Near(Vector4(465, 485, 515, 535)));
  EXPECT_THAT(OnScreen("C"), Near(Vector4(485, 425, 515, 475)));
}

}  // namespace
}  // namespace platform
