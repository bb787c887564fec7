/*
 * Checks which reference size the resizer gives the scaler and which side it matches, for screens
 * of several shapes.
 */
#include "framework/ui/canvas_resizer.h"

#include "platform/ui/canvas_scaler.h"
#include "tests/framework/ui/framework_ui_test.h"

using namespace platform;

namespace Vandrel::UI {
namespace {

using CanvasResizerTest = FrameworkUiTest;

TEST_F(CanvasResizerTest, ChoosesTheReferenceAndTheMatchedSideByTheAspect) {
  // A screen at 1.8 keeps its own aspect, 1536 * 1.8 = 2764.8. At 2048 / 1536 = 1.33 the screen is
  // narrower than 2272 / 1536 = 1.48, so height counts (1); at 1.78 it is wider, so width counts
  // (0).
  const struct {
    Vector2Int screen;
    bool portrait;
    Vector2 reference;
    float match;
  } cases[] = {
      {{2048, 1536}, false, {2272, 1536}, 1},    {{1920, 1080}, false, {2272, 1536}, 0},
      {{2340, 1080}, false, {2768, 1536}, 0},    {{1080, 1920}, false, {2768, 1536}, 1},
      {{1800, 1000}, false, {2764.8f, 1536}, 1}, {{1000, 1800}, true, {1536, 2764.8f}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen.x);
    Screen::SetSize(c.screen.x, c.screen.y);
    CanvasScaler& scaler = Add<CanvasScaler>();
    CanvasResizer& resizer = scaler.GetObject().AddComponent<CanvasResizer>();
    resizer.ToPortrait();
    if (!c.portrait) resizer.ToLandscape();
    Step();
    EXPECT_THAT(scaler.referenceResolution, test::Near(c.reference, 0.01f));
    EXPECT_EQ(scaler.matchWidthOrHeight, c.match);
  }
}

}  // namespace
}  // namespace Vandrel::UI
