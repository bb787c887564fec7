/*
 * Flattens the trees of all enabled canvases into one list of graphics, ordered from bottom to
 * top. SortedGraphics starts Collect at each root, and Collect hands a Placement down the tree,
 * which the elements change through Affect. Draw walks the list forwards and GraphicAt backwards.
 * Both rebuild the same per-world list, so a reference to it holds only until the next call of
 * either. Only Draw fits the canvases first; a hit test uses them as they were last fitted.
 */
#include "platform/ui/canvas_stack.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/per_world.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace platform {
namespace {

struct PlacedGraphic {
  Graphic* graphic;
  Placement placement;
  std::size_t sequence;  // breaks ties, as a stable sort would allocate
};

struct Stack {
  std::vector<Canvas*> canvases;
  std::vector<PlacedGraphic> graphics;  // good until the scene next changes
};

// A child's plane from its parent's. Depth is dropped: a tilted element is foreshortened, not in perspective.
Affine Descend(const Affine& parent, const Transform& child) {
  const Matrix4x4 local = Matrix4x4::TRS(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
  const Affine turn{parent.xAxis, parent.yAxis};
  return {turn.Apply(Vector2(local.columns[0])), turn.Apply(Vector2(local.columns[1])),
          parent.Apply(Vector2(local.columns[3]))};
}

// The placement is taken by value, so what an element changes reaches its descendants but not its
// siblings.
void Collect(const Transform& node, Placement placement, std::vector<PlacedGraphic>& graphics) {
  const auto* rect = dynamic_cast<const RectTransform*>(&node);
  placement.rect = rect ? rect->GetRect() : Rect();
  Graphic* graphic = nullptr;
  for (Component* component : node.GetObject().Components()) {
    auto* element = dynamic_cast<CanvasElement*>(component);
    if (!element) continue;
    if (element->IsEnabled()) {
      element->Affect(placement);
      // Only the first enabled graphic of an object is kept. It is added after the loop, so its
      // placement includes the effects of components that come later on the same object.
      if (!graphic) graphic = dynamic_cast<Graphic*>(element);
    } else if (dynamic_cast<Canvas*>(element)) {
      // A canvas that is switched off hides its whole subtree, nested canvases included. Other
      // disabled elements merely have no effect.
      return;
    }
  }
  // Either way the children are skipped too. A hit test does not look at the tint, so a group
  // faded to nothing still takes pointers unless blocksRaycasts is off.
  if (placement.forDrawing ? placement.tint.a <= 0 : !placement.takesPointers) return;
  if (graphic) graphics.push_back({graphic, placement, graphics.size()});

  // Kept apart because the loop overwrites toScreen; every child has to start from its parent's
  // plane, not from the previous child's.
  const Affine plane = placement.toScreen;
  for (const SceneObject* child : node.GetObject().Children()) {
    if (!child->IsActiveSelf()) continue;
    placement.toScreen = Descend(plane, child->GetTransform());
    Collect(child->GetTransform(), placement, graphics);
  }
}

// From the bottom to the top.
const std::vector<PlacedGraphic>& SortedGraphics(bool forDrawing) {
  Stack& stack = PerWorld<Stack>();
  // Clearing keeps the vector's capacity, so a list no longer than before needs no new storage.
  stack.graphics.clear();
  for (const Canvas* canvas : stack.canvases) {
    // A nested canvas is reached from its root; starting at it as well would list its graphics
    // twice.
    if (!canvas->IsRoot()) continue;
    Placement placement;
    placement.toScreen = PlaneOf(canvas->GetRectTransform());
    placement.canvasScale = placement.toScreen.Stretch().y;
    placement.forDrawing = forDrawing;
    Collect(canvas->GetTransform(), placement, stack.graphics);
  }
  // Orders are compared across all canvases: a nested canvas of order 5 lies above every graphic
  // of order 0, even in another tree. On equal orders the graphic collected later is on top.
  std::sort(stack.graphics.begin(), stack.graphics.end(), [](const PlacedGraphic& a, const PlacedGraphic& b) {
    return std::pair(a.placement.sortingOrder, a.sequence) < std::pair(b.placement.sortingOrder, b.sequence);
  });
  return stack.graphics;
}

// Rounds the edges and not the size, so that neighbours stay flush. A box from 0.4 to 10.6 becomes
// 0 to 11, and one that begins at 10.6 begins at 11.
PixelBox ToPixels(const Rect& rect) {
  const int left = RoundToInt(rect.x);
  const int bottom = RoundToInt(rect.y);
  return {left, bottom, RoundToInt(rect.XMax()) - left, RoundToInt(rect.YMax()) - bottom};
}

}  // namespace

// Without a camera world units are pixels, so the matrix serves with its depth dropped. With one,
// the projections of the origin and of a point along each axis give a flat approximation of the
// perspective.
Affine PlaneOf(const RectTransform& element) {
  const Canvas* canvas = element.GetComponentInParent<Canvas>();
  const Camera* camera = canvas ? canvas->ViewCamera() : nullptr;
  if (!camera) {
    const Matrix4x4 world = element.LocalToWorld();
    return {Vector2(world.columns[0]), Vector2(world.columns[1]), Vector2(world.columns[3])};
  }
  constexpr float kSpan = 100;  // a single unit would be lost in the projection's rounding
  const auto project = [&](float x, float y) {
    return UiWorldToScreenPoint(camera, element.TransformPoint({x, y, 0}));
  };
  const Vector2 origin = project(0, 0);
  return {(project(kSpan, 0) - origin) / kSpan, (project(0, kSpan) - origin) / kSpan, origin};
}

namespace CanvasStack {

void Add(Canvas& canvas) { PerWorld<Stack>().canvases.push_back(&canvas); }
void Remove(Canvas& canvas) { std::erase(PerWorld<Stack>().canvases, &canvas); }

void FitToScreen() {
  for (Canvas* canvas : PerWorld<Stack>().canvases) canvas->FitToScreen();
}

void Draw(DrawList& list) {
  // Before collecting, since the placements are computed from the canvases' sizes and positions.
  FitToScreen();
  const Rect screen({}, Screen::Size());
  for (const PlacedGraphic& placed : SortedGraphics(true)) {
    const Placement& placement = placed.placement;
    if (placement.clip) {
      const Rect clip = Intersection(*placement.clip, screen);
      if (!clip.Overlaps(placement.toScreen.BoundsOf(placement.rect))) continue;
      list.SetClip(ToPixels(clip));
    }
    Guarded([&] { placed.graphic->Draw(list, placement); });
    // Lifted again, or the next graphic without a clip of its own would be cut by this one.
    list.SetClip(std::nullopt);
  }
}

Graphic* GraphicAt(Vector2 screen) {
  const auto& graphics = SortedGraphics(false);
  // From the end of the list, so the first hit is the topmost. A point that Unapply cannot map
  // back to the element's plane counts as a miss.
  const auto hit = std::find_if(graphics.rbegin(), graphics.rend(), [&](const PlacedGraphic& placed) {
    const Placement& placement = placed.placement;
    if (!placed.graphic->raycastTarget || (placement.clip && !placement.clip->Contains(screen))) return false;
    const auto local = placement.toScreen.Unapply(screen);
    return local && placement.rect.Contains(*local);
  });
  return hit == graphics.rend() ? nullptr : hit->graphic;
}

}  // namespace CanvasStack
}  // namespace platform
