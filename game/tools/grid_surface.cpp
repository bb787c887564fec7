/*
 * Keeps a board of cells and a list of which point was put on which cell. The board is one flat
 * list, and CellAt turns a column and row into an entry or null for both OnCreate and SetUp. The
 * list of pairs decides which cells start out occupied, since OnCreate rebuilds the flags from it.
 */
#include "game/tools/grid_surface.h"

#include <cstdint>

#include "game/tools/grid_rope.h"
#include "game/tools/utility.h"
#include "platform/core/registry.h"

using namespace platform;

namespace Quenbrask::Tools {

void ItemSlot::Describe(TypeBuilder<ItemSlot>& type) {
  type.Field("colorSelected", &ItemSlot::colorSelected)
      .Field("normalColor", &ItemSlot::normalColor)
      .Field("spriteRenderer", &ItemSlot::spriteRenderer)
      .Field("isCollide", &ItemSlot::isCollide)
      .Method("SetSelected", &ItemSlot::SetSelected);
}

void SlotSelected::Describe(TypeBuilder<SlotSelected>& type) {
  type.Field("point", &SlotSelected::point).Field("itemSlot", &SlotSelected::itemSlot);
}

void Surface::Describe(TypeBuilder<Surface>& type) {
  type.Field("searchRow", &Surface::searchRow)
      .Field("searchColumn", &Surface::searchColumn)
      .Field("maxLength", &Surface::maxLength)
      .Field("maxHeight", &Surface::maxHeight)
      .Field("_itemSlots", &Surface::_itemSlots)
      .Field("slotSelected", &Surface::slotSelected)
      .Field("point", &Surface::point)
      .Method("SetUp", &Surface::SetUp)
      .Method("ClearSlotSelected", &Surface::ClearSlotSelected)
      .Method("ClearSlots", &Surface::ClearSlots);
}

ItemSlot* Surface::CellAt(int column, int row) const {
  if (column < 0 || column >= maxLength || row < 0 || row >= maxHeight) return nullptr;
  // With 5 columns, column 2 of row 1 is index 7. Without the column check above, column 5 of row
  // 0 would give the first cell of row 1. The product is taken in 64 bits so that large sizes
  // cannot overflow it.
  const std::int64_t index = std::int64_t{row} * maxLength + column;
  return index < std::ssize(_itemSlots) ? _itemSlots[index].Get() : nullptr;
}

void Surface::OnCreate() {
  // Every cell is freed before the listed ones are marked, so a flag saved with the scene does not
  // outlive its pair.
  for (int row = 0; row < maxHeight; ++row) {
    for (int column = 0; column < maxLength; ++column) {
      if (ItemSlot* cell = CellAt(column, row)) cell->isCollide = false;
    }
  }
  for (const SlotSelected& entry : slotSelected) {
    if (entry.itemSlot) entry.itemSlot->isCollide = true;
  }
}

void Surface::SetUp() {
  ItemSlot* cell = CellAt(searchColumn, searchRow);
  if (!cell) return;
  point->SetPosition(cell->GetTransform().Position());
  // A Point has to be found from `point`, because it is used without a test.
  const Ref<Point> end = point->GetComponentInChildren<Point>();
  // The point's OnStart takes this as the cell it returns to.
  end->slotSelect = cell->GetTransform();
  // Only the pair is recorded here; OnCreate turns it into an isCollide flag.
  slotSelected.push_back({end, cell});
}

void Surface::ClearSlotSelected() {
  for (const SlotSelected& entry : slotSelected) {
    // Has to happen before the list is emptied, as the list is what tells which cells to free.
    if (entry.itemSlot) entry.itemSlot->isCollide = false;
  }
  slotSelected.clear();
}

void Surface::ClearSlots() {
  // Dropped first, so that no pair is left pointing at a child destroyed below.
  slotSelected.clear();
  for (const Ref<SceneObject>& child : game::Utility::ChildrenLastFirst(GetTransform())) {
    if (child && child->IsActiveInHierarchy()) DestroyImmediate(child);
  }
}

}  // namespace Quenbrask::Tools
