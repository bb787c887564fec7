// Lines the active children of an element up in a row or a column.
#pragma once

#include <vector>

#include "platform/ui/alignment.h"
#include "platform/ui/rect_transform.h"

namespace platform {

// What a child asks of its group. A negative size is not set.
class LayoutElement : public Component {
 public:
  static void Describe(TypeBuilder<LayoutElement>& type);

  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  // Its weight in sharing out spare room along the group; across it, any weight fills the group.
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  bool ignoreLayout = false;
};

enum class LayoutDirection { Row, Column };

class LayoutGroup : public Component {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& type);

  // Done at the start and in every late step.
  void Arrange();

  LayoutDirection direction = LayoutDirection::Row;
  float spacing = 0;
  Vector2 padding;
  Alignment childAlignment = Alignment::MiddleCenter;
  bool fitContent = false;  // the group takes the length of its content

 protected:
  void OnStart() override { Arrange(); }
  void OnLateStep() override { Arrange(); }

 private:
  struct Item {
    RectTransform* rect;
    Vector2 size;
    Vector2 flexible;
  };

  Item Measure(RectTransform& child, const LayoutElement* element) const;

  std::vector<Item> items_;  // scratch
};

}  // namespace platform
