// Aids for laying a scene out.
#pragma once

#include <vector>

#include "platform/core/delegate.h"
#include "platform/math/color.h"
#include "platform/scene/transform.h"

namespace Quenbrask::Tools {

// Fills a box-shaped grid, centred on itself, with copies of a template.
class GridGenerator : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<GridGenerator>& type);

  void GenerateGrid();
  void ClearGrid();

  platform::Ref<platform::SceneObject> gridBlockTemplate;
  platform::Vector3 gridOffset;  // From one cell to the next.
  platform::Vector3Int gridSize;
  platform::Vector3 blockSize = platform::Vector3::One();
  std::vector<platform::Ref<platform::SceneObject>> gridItems;  // By y, then x, then z.
  platform::Vector3 center;                                     // From the first cell to the middle.
  platform::Vector3 pos;                                        // Of the last cell.

 private:
  void PlaceBlock();
};

}  // namespace Quenbrask::Tools

namespace game {

// Shows its object's axes to a tool that asks. It does nothing in the running game.
class TestDirection : public platform::Component {
 public:
  using DrawLine = platform::Action<platform::Vector3, platform::Vector3, platform::Color>;
  void DrawGuides(const DrawLine& drawLine) const;
};

// Marks a registered field as holding a generated identifier.
struct GUIDAttribute {};

}  // namespace game
