// A vertical list of any length that holds only the cells in view. It sits beside a scroll view.
#pragma once

#include <vector>

#include "platform/core/delegate.h"
#include "platform/scene/component.h"

namespace platform {

class ScrollView;

// The root component of a cell's template.
class CellView : public Component {
 public:
  virtual void RefreshCellView() {}

 private:
  friend class RecyclingList;
  int dataIndex_ = -1;  // The row it shows; -1 while it waits to be used again.
};

class RecyclingList : public Component {
 public:
  static void Describe(TypeBuilder<RecyclingList>& type);

  // Starts again from the top. `fill` is called whenever a cell comes into view for a row.
  void SetData(int count, Action<CellView&, int> fill);
  // Scrolls so that the row is at the top, or as near to it as the list allows.
  void JumpToDataIndex(int index);
  void RefreshActiveCellViews();
  // Null when the row is out of view.
  CellView* CellAt(int index) const;

  Ref<CellView> cellTemplate;
  float cellSize = 140;
  float spacing = 0;

 protected:
  void OnLateStep() override { ShowRowsInView(); }

 private:
  ScrollView& View() const;
  float Pitch() const;
  void ShowRowsInView();
  void ShowRow(int index);

  int count_ = 0;
  Action<CellView&, int> fill_;
  std::vector<Ref<CellView>> cells_;
};

}  // namespace platform
