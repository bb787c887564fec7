/*
 * Sizes and places the children of a group one after another along its direction. Arrange works in
 * two passes: the first measures each child and adds up lengths and weights, the second shares out
 * the spare room and writes sizes and positions. The second needs the totals of the first, so
 * nothing is placed until all are measured. Nested groups that fit their content are arranged
 * during measuring, from the inside out.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/ui/text.h"

namespace platform {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
  type.Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight)
      .Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Field("direction", &LayoutGroup::direction)
      .Field("spacing", &LayoutGroup::spacing)
      .Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment)
      .Field("fitContent", &LayoutGroup::fitContent);
}

LayoutGroup::Item LayoutGroup::Measure(RectTransform& child, const LayoutElement* element) const {
  if (LayoutGroup* inner = child.GetComponent<LayoutGroup>();
      inner && inner->IsEnabled() && inner->fitContent) {
    // The inner group sets its own size here, so this has to come before the child's rectangle is
    // read.
    inner->Arrange();
  }
  Item item{&child, child.GetRect().Size()};
  if (Text* text = child.GetComponent<Text>(); text && direction == LayoutDirection::Row) {
    item.size.x = text->PreferredSize().x;
  }
  if (!element) return item;
  const Vector2 preferred(element->preferredWidth, element->preferredHeight);
  // Unset weights of -1 become 0, so that they neither take room nor lower the total weight.
  item.flexible = Max({element->flexibleWidth, element->flexibleHeight}, Vector2());
  for (const int axis : {0, 1}) {
    // A flexible child's present size includes the room it was given last time.
    if (preferred[axis] >= 0 || item.flexible[axis] > 0) item.size[axis] = std::max(preferred[axis], 0.0f);
  }
  // An unset minimum of -1 has no effect, as it lies below any real size.
  item.size = Max(item.size, {element->minWidth, element->minHeight});
  return item;
}

void LayoutGroup::Arrange() {
  const int along = direction == LayoutDirection::Row ? 0 : 1;
  const int across = 1 - along;
  items_.clear();
  float length = 0;
  float weight = 0;
  for (const SceneObject* child : GetObject().Children()) {
    auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform());
    const LayoutElement* element = child->GetComponent<LayoutElement>();
    // A disabled element counts as absent, so its ignoreLayout has no effect either.
    if (element && !element->IsEnabled()) element = nullptr;
    if (!rect || !child->IsActiveSelf() || (element && element->ignoreLayout)) continue;
    length += items_.empty() ? 0 : spacing;
    const Item& item = items_.emplace_back(Measure(*rect, element));
    length += item.size[along];
    weight += item.flexible[along];
  }

  RectTransform& own = RectTransformOf(*this);
  Vector2 room = own.GetRect().Size() - padding * 2;
  if (fitContent) {
    room[along] = length;
    own.SetSize(room + padding * 2);
  }
  // Only spare room is shared out; when the content is too long, flexible children are not
  // squeezed.
  const float shared = weight > 0 ? std::max(room[along] - length, 0.0f) : 0;
  const Vector2 before(ShareLeft(childAlignment), ShareAbove(childAlignment));

  // Measured from the upper left corner, rightward and downward.
  Vector2 at;
  // Once room has been shared out nothing is left over, so alignment matters only without flexible
  // children. With 100 of room, a length of 60 and a share of one half, the first child starts at
  // 20.
  at[along] = (room[along] - length - shared) * before[along];
  for (Item& item : items_) {
    // With 100 of room, a length of 40 and weights of 1 and 2, the children gain 20 and 40.
    if (shared > 0) item.size[along] += shared * item.flexible[along] / weight;
    if (item.flexible[across] > 0) item.size[across] = std::max(item.size[across], room[across]);
    at[across] = (room[across] - item.size[across]) * before[across];
    // Flips y from downward to upward and steps down by the child's height to reach its lower left
    // corner. The group's rectangle is read after SetSize, so it is the fitted one.
    const Vector2 lowerLeft =
        own.GetRect().PointAt({0, 1}) + Scale(padding + at, {1, -1}) - Vector2(0, item.size.y);
    item.rect->SetSize(item.size);
    // A local position is that of the pivot, not of the corner.
    item.rect->SetLocalPosition(Vector3(lowerLeft + Scale(item.size, item.rect->Pivot())));
    at[along] += item.size[along] + spacing;
  }
}

}  // namespace platform
