#include "framework/util/rects.h"

#include <algorithm>

#include "framework/math/random.h"
#include "framework/math/rect_extensions.h"

namespace Vandrel::C {

Rect Encompass(Rect rect, float x, float y) { return Encompass(rect, Vector2(x, y)); }
Rect Encompass(Rect rect, Vector2 point) { return MExtension::Encapsulate(rect, point); }

Rect Encompass(std::optional<Rect> rect, Vector2 point) {
  return rect ? Encompass(*rect, point) : Rect(point, Vector2::Zero());
}

Rect Encompass(Rect rect, Rect other) { return Encompass(Encompass(rect, other.Min()), other.Max()); }
Rect Encompass(std::optional<Rect> rect, Rect other) { return rect ? Encompass(*rect, other) : other; }

std::optional<Rect> Encompass(std::optional<Rect> rect, std::optional<Rect> other) {
  return other ? Encompass(rect, *other) : rect;
}

Vector2 RandomPosition(Rect r) { return r.PointAt(Random::InUnitSquare()); }

std::vector<Rect> Split(Rect rect, int cols, int rows) {
  const Vector2Int count(std::max(cols, 1), std::max(rows, 1));
  const Vector2 size(rect.width / count.x, rect.height / count.y);
  std::vector<Rect> cells;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      cells.emplace_back(rect.Min() + Vector2(size.x * column, size.y * row), size);
    }
  }
  return cells;
}

std::vector<std::vector<Rect>> Split2D(Rect rect, int cols, int rows) {
  std::vector<std::vector<Rect>> columns(std::max(cols, 1));
  std::size_t index = 0;
  for (const Rect& cell : Split(rect, cols, rows)) columns[index++ % columns.size()].push_back(cell);
  return columns;
}

}  // namespace Vandrel::C
