/*
 * Shows a long list with a small pool of cells, each placed by its row index inside the scroll
 * view's content. SetData sizes the content for all rows, and ShowRowsInView, run at every late
 * step and after a jump, frees cells that left the view before giving them to rows that entered
 * it.
 */
#include "platform/ui/recycling_list.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/ui/scroll_view.h"

namespace platform {

void RecyclingList::Describe(TypeBuilder<RecyclingList>& type) {
  type.Field("cellTemplate", &RecyclingList::cellTemplate)
      .Field("cellSize", &RecyclingList::cellSize)
      .Field("spacing", &RecyclingList::spacing);
}

ScrollView& RecyclingList::View() const { return *GetComponent<ScrollView>(); }

// At least 1, since row numbers come from dividing by it.
float RecyclingList::Pitch() const { return std::max(cellSize + spacing, 1.0f); }

void RecyclingList::SetData(int count, Action<CellView&, int> fill) {
  count_ = std::max(count, 0);
  fill_ = std::move(fill);
  for (CellView* cell : cells_) {
    // Marks the cell as free, so that it is filled again even for the same row.
    if (cell) cell->dataIndex_ = -1;
  }
  RectTransform& content = *View().content;
  // Ten rows of 140 with spacing 10 take 1490, as no gap follows the last.
  content.SetSize({content.GetRect().width, std::max(count_ * Pitch() - spacing, 0.0f)});
  JumpToDataIndex(0);
}

void RecyclingList::JumpToDataIndex(int index) {
  // Position 1 is the top: with a range of 1000 and a pitch of 100, row 3 gives 0.7.
  View().SetVerticalNormalizedPosition(1 - InverseLerp(0, View().Range().y, index * Pitch()));
  ShowRowsInView();
}

void RecyclingList::RefreshActiveCellViews() {
  // Walks a copy, because a refresh may change cells_.
  for (CellView* cell : std::vector(cells_)) {
    if (cell && cell->dataIndex_ >= 0) cell->RefreshCellView();
  }
}

CellView* RecyclingList::CellAt(int index) const {
  for (CellView* cell : cells_) {
    if (cell && cell->dataIndex_ == index) return cell;
  }
  return nullptr;
}

void RecyclingList::ShowRowsInView() {
  const float top = View().Offset().y;
  const int first = std::max(FloorToInt(top / Pitch()), 0);
  // With offset 320, pitch 150 and height 500, rows 2 to 5 are shown.
  const int end = std::min(CeilToInt((top + RectTransformOf(*this).GetRect().height) / Pitch()), count_);
  std::erase_if(cells_, [](const CellView* cell) { return !cell; });
  for (CellView* cell : cells_) {
    if (cell->dataIndex_ >= first && cell->dataIndex_ < end) continue;
    cell->dataIndex_ = -1;
    cell->GetObject().SetActive(false);
  }
  // count_ is read again each time, as a fill may call SetData with fewer rows.
  for (int index = first; index < std::min(end, count_); ++index) {
    if (!CellAt(index)) ShowRow(index);
  }
}

void RecyclingList::ShowRow(int index) {
  CellView* cell = CellAt(-1);
  if (!cell) cell = cells_.emplace_back(Instantiate(*cellTemplate, View().content));
  // Set before the fill, so that CellAt already finds the row.
  cell->dataIndex_ = index;
  RectTransform& rect = RectTransformOf(*cell);
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({1, 1});
  // Measured down from the content's top edge: row 2 with pitch 150 and size 140 spans -440 to
  // -300.
  rect.SetOffsetMin({0, -index * Pitch() - cellSize});
  rect.SetOffsetMax({0, -index * Pitch()});
  cell->GetObject().SetActive(true);
  fill_(*cell, index);
}

}  // namespace platform
