/*
 * Times the building of the draw list for a full screen of widgets, with no window and no game. It
 * registers the platform, builds the canvas once and then redraws the unchanged screen into one
 * list. Only the drawing is timed, not the building of the widgets.
 */
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "platform/register.h"
#include "platform/scene/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_stack.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

SceneObject& Element(Transform* parent, Vector2 position = {}) {
  SceneObject& element = SceneObject::Create("Element", parent);
  element.AddComponent<RectTransform>().SetAnchoredPosition(position);
  return element;
}

// Forty labelled nine-slice buttons: as much as the fullest screen of the game.
void FillScreen() {
  Transform& canvas = Element(nullptr).AddComponent<Canvas>().GetTransform();
  for (int i = 0; i < 40; ++i) {
    // Five columns and eight rows, 104 apart: button 0 lands at (-208, -416) and button 39 at
    // (208, 312).
    SceneObject& button = Element(&canvas, Vector2(i % 5 - 2, i / 5 - 4) * 104);
    Image& image = button.AddComponent<Image>();
    image.SetSprite(Resources::Load<Sprite>("Art/Widgets/ButtonTeal"));
    image.type = ImageType::Sliced;
    button.AddComponent<Button>();
    Element(&button.GetTransform()).AddComponent<Text>().SetText("Day " + std::to_string(i));
  }
}

void Draw(benchmark::State& state) {
  RegisterPlatform();
  const World world({.runStartupHooks = false});
  FillScreen();
  DrawList list;
  const auto draw = [&] {
    list.Reset(Screen::Width(), Screen::Height());
    CanvasStack::Draw(list);
  };
  // The list is reused between frames, so what the first draws allocate falls outside the count.
  for (int frame = 0; frame < 10; ++frame) draw();
  const bench::AllocationCounter allocations(state);
  for (auto _ : state) draw();
}
BENCHMARK(Draw)->Name("Ui/Draw")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
