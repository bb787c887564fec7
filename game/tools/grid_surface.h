// The board of the grid-rope prototype: a flat grid of cells in the x-y plane.
#pragma once

#include <vector>

#include "platform/scene/transform.h"
#include "platform/ui/sprite_renderer.h"

namespace Quenbrask::Tools {

class Point;

class ItemSlot : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<ItemSlot>& type);

  void SetSelected(bool isSelected) { spriteRenderer->color = isSelected ? colorSelected : normalColor; }

  platform::Color colorSelected;
  platform::Color normalColor;
  platform::Ref<platform::SpriteRenderer> spriteRenderer;
  bool isCollide = false;  // A point stands in it.

 protected:
  void OnStart() override { SetSelected(false); }
};

struct SlotSelected {
  static void Describe(platform::TypeBuilder<SlotSelected>& type);

  platform::Ref<Point> point;
  platform::Ref<ItemSlot> itemSlot;
};

class Surface : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<Surface>& type);

  // Puts `point` on the cell at searchColumn and searchRow, if there is one, and lists the pair.
  void SetUp();
  // Frees the listed cells and empties the list.
  void ClearSlotSelected();
  // Empties the list and destroys the active children.
  void ClearSlots();

  int searchRow = 0;
  int searchColumn = 0;
  int maxLength = 0;                                // Columns.
  int maxHeight = 0;                                // Rows.
  std::vector<platform::Ref<ItemSlot>> _itemSlots;  // Row by row. An empty or missing entry is no cell.
  std::vector<SlotSelected> slotSelected;
  platform::Ref<platform::Transform> point;

 protected:
  void OnCreate() override;

 private:
  ItemSlot* CellAt(int column, int row) const;
};

}  // namespace Quenbrask::Tools
