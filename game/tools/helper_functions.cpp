/*
 * Changes transforms, plays one-shot sounds and scrolls views through free functions that keep no
 * state between calls. The transform helpers read a value, alter it and write it back, and the
 * larger ones are built from the small ones. A sound gets an object of its own that is destroyed
 * later. Scrolling moves a view's content, so the work lies in turning a child's place into a
 * shift of that content.
 */
#include "game/tools/helper_functions.h"

#include "game/tools/vector_extensions.h"
#include "platform/audio/sound_emitter.h"
#include "platform/scene/routine.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_view.h"

using namespace platform;

namespace Quenbrask::Tools::HelperFunctions {
namespace {

using namespace VectorExtensions;

Task<> DestroyAfterRealSeconds(SceneObject& object, float seconds) {
  co_await WaitForRealSeconds(seconds);
  Destroy(&object);
}

void UpdateLayout(const Transform& element) {
  if (const Ref<LayoutGroup> group = element.GetComponent<LayoutGroup>()) group->Arrange();
}

}  // namespace

void LocalReset(Transform& transform, bool resetScale) {
  ResetLocalPos(transform);
  ResetLocalRot(transform);
  if (resetScale) ResetScale(transform);
}

void Reset(Transform& transform, bool resetScale) {
  ResetPos(transform);
  ResetRot(transform);
  // The scale set is the local one even in this world-space reset, so a scaled parent still
  // affects the size.
  if (resetScale) ResetScale(transform);
}

void SetX(Transform& transform, float x) { transform.SetPosition(WithX(transform.Position(), x)); }
void SetY(Transform& transform, float y) { transform.SetPosition(WithY(transform.Position(), y)); }
void SetZ(Transform& transform, float z) { transform.SetPosition(WithZ(transform.Position(), z)); }

Quaternion GetLookAtRotation(const Transform& self, Target target) {
  // The two positions must differ, since a zero vector gives no direction to look in.
  return Quaternion::LookRotation(target.position - self.Position());
}

Quaternion GetLookAwayFromRotation(const Transform& self, Target target) {
  // The vector runs from the target to the object: at x 3, with the target at x 1, forward points
  // along positive x.
  return Quaternion::LookRotation(self.Position() - target.position);
}

void LookAwayFrom(Transform& self, Target target) { self.SetRotation(GetLookAwayFromRotation(self, target)); }

void CopyPositionFrom(Transform& trans, const Transform& values, bool isLocal) {
  isLocal ? trans.SetLocalPosition(values.LocalPosition()) : trans.SetPosition(values.Position());
}

void CopyRotationFrom(Transform& trans, const Transform& values, bool isLocal) {
  isLocal ? trans.SetLocalEulerAngles(values.LocalEulerAngles()) : trans.SetEulerAngles(values.EulerAngles());
}

// Leaves the scale alone.
void CopyTransformValuesFrom(Transform& trans, const Transform& values, bool isLocal) {
  CopyPositionFrom(trans, values, isLocal);
  CopyRotationFrom(trans, values, isLocal);
}

float DistanceFrom(const Transform& trans, const Transform& from) {
  return Distance(trans.Position(), from.Position());
}

void PlayClipAtPoint(AudioClip& audioClip, Vector3 position, float volume, float pitch, float pan) {
  SceneObject& object = SceneObject::Create("One-shot audio");
  object.GetTransform().SetPosition(position);
  SoundEmitter& emitter = object.AddComponent<SoundEmitter>();
  // The emitter is filled in before Play, so the sound starts with these values.
  emitter.clip = audioClip;
  emitter.volume = volume;
  emitter.pitch = pitch;
  emitter.panStereo = pan;
  emitter.Play();
  StartAsync(object, DestroyAfterRealSeconds(object, audioClip.Length()));
}

void EnsureVisibility(ScrollView& scrollRect, const RectTransform& child, float padding) {
  const Vector2 position = scrollRect.content->AnchoredPosition();
  // The visible band in the content's own coordinates, where y falls going down. With the content
  // at y 100 and a view 300 high, it runs from -100 to -400; padding narrows it at both ends.
  const float top = -position.y - padding;
  const float bottom = -position.y - RectTransformOf(scrollRect).GetRect().height + padding;
  const float childTop = child.AnchoredPosition().y;
  const float childBottom = childTop - child.GetRect().height;
  // In that band a child from -450 to -500 gives a delta of 100, which moves the band's lower edge
  // to -500. The top is tested first, so a child that sticks out at both ends is lined up by its
  // top.
  const float delta = childTop > top ? top - childTop : childBottom < bottom ? bottom - childBottom : 0;
  scrollRect.content->SetAnchoredPosition(PlusY(position, delta));
}

void BringChildIntoView(ScrollView& instance, const RectTransform& child) {
  RectTransform& content = *instance.content;
  const RectTransform& viewport = RectTransformOf(instance);
  // Layouts are arranged first, because the child's position and the edges read below depend on
  // them.
  UpdateLayout(content);
  UpdateLayout(viewport);
  // A scroll view is its own viewport, so the viewport adds no offset of its own.
  Vector2 position = -To2(Scale(child.LocalPosition(), content.LocalScale()));
  // Applied before the edges are measured, as TransformRectFromTo reads where the content really
  // is. A child at (0, -200) in content of scale 2 puts it at (0, 400).
  content.SetLocalPosition(Vector3(position));

  const Rect covered = TransformRectFromTo(content, viewport), view = viewport.GetRect();
  // A positive difference is a gap at the left or bottom: content starting at 50 in a view
  // starting at 0 is moved back by 50. A negative one means the content overhangs the edge, and
  // Max turns it into no correction.
  position -= Max(covered.Min() - view.Min(), Vector2::Zero());
  // The same for the right and top, where a gap shows as a negative difference.
  position -= Min(covered.Max() - view.Max(), Vector2::Zero());
  content.SetLocalPosition(Vector3(position));
  UpdateLayout(content);
}

Rect TransformRectFromTo(const Transform& from, const Transform& to) {
  const auto* rect = dynamic_cast<const RectTransform*>(&from);
  if (!rect || !dynamic_cast<const RectTransform*>(&to)) return {};
  auto corners = rect->WorldCorners();
  // Goes through world space, so the two transforms need not be related.
  for (Vector3& corner : corners) corner = to.InverseTransformPoint(corner);
  const auto& [bottomLeft, topLeft, topRight, bottomRight] = corners;
  // Width is taken along the top edge and height along the left one, so the result fits only while
  // the two are not turned against each other.
  return {bottomLeft.x, bottomLeft.y, topRight.x - topLeft.x, topLeft.y - bottomLeft.y};
}

}  // namespace Quenbrask::Tools::HelperFunctions
