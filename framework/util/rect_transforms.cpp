#include "framework/util/rect_transforms.h"

#include "platform/render/camera.h"
#include "platform/scene/screen.h"

namespace Vandrel::C {

using namespace platform;

namespace {

Rect Unmirrored(Rect rect) {
  return Rect::FromMinMax(Min(rect.Min(), rect.Max()), Max(rect.Min(), rect.Max()));
}

}  // namespace

RectTransform* rectTransform(const Component* component) {
  return rectTransform(&Deref(component).GetObject());
}

RectTransform* rectTransform(const SceneObject* gameObject) {
  return dynamic_cast<RectTransform*>(&Deref(gameObject).GetTransform());
}

RectTransform* SetAnchoredPosition(RectTransform* source, NewAxis x, NewAxis y) {
  Deref(source).SetAnchoredPosition(Change(source->AnchoredPosition(), x, y));
  return source;
}

RectTransform* SetSizeDelta(RectTransform* source, NewAxis x, NewAxis y) {
  Deref(source).SetSizeDelta(Change(source->SizeDelta(), x, y));
  return source;
}

RectTransform* SetAnchorMin(RectTransform* source, NewAxis x, NewAxis y) {
  Deref(source).SetAnchorMin(Change(source->AnchorMin(), x, y));
  return source;
}

RectTransform* SetAnchorMax(RectTransform* source, NewAxis x, NewAxis y) {
  Deref(source).SetAnchorMax(Change(source->AnchorMax(), x, y));
  return source;
}

void SetPivot(RectTransform* source, Vector2 pivot) {
  if (!source) return;
  const Vector2 shift = Scale(source->GetRect().Size(), pivot - source->Pivot());
  // Between stretched anchors the local position itself depends on the pivot, so it is read first.
  const Vector3 position = source->LocalPosition();
  source->SetPivot(pivot);
  source->SetLocalPosition(position + Vector3(shift));
}

void FullScreen(RectTransform* source, bool resetScaleToOne) {
  Center(source, resetScaleToOne);
  AnchorMinToZero(source);
  AnchorMaxToOne(source);
  LocalPositionToZero(source);
}

void Center(RectTransform* source, bool resetScaleToOne) {
  if (resetScaleToOne) LocalScaleToOne(source);
  AnchorMinToCenter(source);
  AnchorMaxToCenter(source);
  CenterPivot(source);
  SizeDeltaToZero(source);
}

void Copy(RectTransform* source, const RectTransform* from) {
  Deref(source).SetLocalScale(Deref(from).LocalScale());
  source->SetAnchorMin(from->AnchorMin());
  source->SetAnchorMax(from->AnchorMax());
  source->SetPivot(from->Pivot());
  source->SetSizeDelta(from->SizeDelta());
  source->SetAnchoredPosition3D(from->AnchoredPosition3D());
}

void SelfFilling(RectTransform* source) {
  const auto* parent = dynamic_cast<const RectTransform*>(Deref(source).Parent());
  if (!parent) return;
  const Rect room = parent->GetRect();
  const auto share = [&](Vector2 offset) { return Vector2(offset.x / room.width, offset.y / room.height); };
  source->SetAnchorMin(source->AnchorMin() + share(source->OffsetMin()));
  source->SetAnchorMax(source->AnchorMax() + share(source->OffsetMax()));
  OffsetMinZero(source);
  OffsetMaxZero(source);
  CenterPivot(source);
}

Rect WorldRect(const RectTransform* source) {
  const RectTransform& element = Deref(source);
  const Vector2 size = Scale(element.SizeDelta(), Vector2(element.WorldScale()));
  return {Vector2(element.Position()) - size * 0.5f, size};
}

Rect GetWorldRect(const RectTransform* source) {
  const auto corners = GetCorners(source);
  return Rect::FromMinMax(Vector2(corners[0]), Vector2(corners[2]));
}

bool Overlaps(const RectTransform* a, const RectTransform* b, bool allowInverse) {
  if (allowInverse) return Unmirrored(WorldRect(a)).Overlaps(Unmirrored(WorldRect(b)));
  return WorldRect(a).Overlaps(WorldRect(b));
}

Rect ToScreenRect(const RectTransform* self, bool startAtBottom, const Canvas* canvas, bool localTransform) {
  const auto corners = localTransform ? Deref(self).LocalCorners() : GetCorners(self);
  const Camera* camera = canvas ? canvas->ViewCamera() : nullptr;
  const auto onScreen = [&](int corner) {
    const Vector2 point = UiWorldToScreenPoint(camera, corners[corner]);
    return startAtBottom ? point : Vector2(point.x, Screen::Size().y - point.y);
  };
  return startAtBottom ? Rect::FromMinMax(onScreen(0), onScreen(2))
                       : Rect::FromMinMax(onScreen(1), onScreen(3));
}

}  // namespace Vandrel::C
