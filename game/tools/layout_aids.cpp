/*
 * Builds a centred grid of blocks under the generator's own transform, and draws a transform's
 * axes as lines. GenerateGrid clears the earlier blocks, then passes each position to PlaceBlock
 * through the pos field. Every placed block is recorded in gridItems, which is how ClearGrid finds
 * what to destroy.
 */
#include "game/tools/layout_aids.h"

#include <utility>

#include "platform/core/registry.h"

using namespace platform;

namespace Quenbrask::Tools {

void GridGenerator::Describe(TypeBuilder<GridGenerator>& type) {
  type.Field("gridBlockTemplate", &GridGenerator::gridBlockTemplate)
      .Field("gridOffset", &GridGenerator::gridOffset)
      .Field("gridSize", &GridGenerator::gridSize)
      .Field("blockSize", &GridGenerator::blockSize)
      .Field("gridItems", &GridGenerator::gridItems)
      .Method("GenerateGrid", &GridGenerator::GenerateGrid)
      .Method("ClearGrid", &GridGenerator::ClearGrid);
}

void GridGenerator::ClearGrid() {
  // The list is emptied before the first block is destroyed, so gridItems does not hold destroyed
  // blocks while the loop runs.
  for (const Ref<SceneObject>& item : std::exchange(gridItems, {})) DestroyImmediate(item);
}

void GridGenerator::GenerateGrid() {
  ClearGrid();
  // Three cells at an offset of 2 give a centre of 2, so they stand at -2, 0 and 2. A single cell
  // stands at 0.
  center = Scale(Vector3(gridSize - Vector3Int::One()), gridOffset) * 0.5f;
  for (int y = 0; y < gridSize.y; ++y) {
    for (int x = 0; x < gridSize.x; ++x) {
      for (int z = 0; z < gridSize.z; ++z) {
        pos = Scale(Vector3(Vector3Int(x, y, z)), gridOffset) - center;
        if (gridBlockTemplate) PlaceBlock();
      }
    }
  }
}

void GridGenerator::PlaceBlock() {
  SceneObject& block = Instantiate(*gridBlockTemplate, &GetTransform());
  // Local values, so the grid follows the generator when that is moved or turned.
  block.GetTransform().SetLocalPosition(pos);
  block.GetTransform().SetLocalScale(blockSize);
  gridItems.push_back(block);
}

}  // namespace Quenbrask::Tools

// Each line is one unit long, whatever the object's scale: red is forward, yellow up and blue
// right.
void game::TestDirection::DrawGuides(const DrawLine& drawLine) const {
  const Transform& transform = GetTransform();
  const Vector3 origin = transform.Position();
  drawLine(origin, origin + transform.Forward(), Color::Red());
  drawLine(origin, origin + transform.Up(), Color::Yellow());
  drawLine(origin, origin + transform.Right(), Color::Blue());
}
