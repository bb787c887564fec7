// Operations on rectangles.
#pragma once

#include "framework/math/common.h"
#include "framework/math/interpolation.h"
#include "framework/math/ranges.h"

namespace Vandrel::MExtension {

// The smallest rectangle that holds r and p.
VANDREL_INLINE Rect Encapsulate(Rect r, Vector2 p) { return Union(r, Rect(p, Vector2::Zero())); }
// The point at a fractional position, not clamped.
VANDREL_INLINE Vector2 Lerp(Rect r, Vector2 tPos) { return M::Lerp(r.Min(), r.Max(), tPos); }
VANDREL_INLINE FloatRange RangeX(Rect r) { return {r.x, r.XMax()}; }
VANDREL_INLINE FloatRange RangeY(Rect r) { return {r.y, r.YMax()}; }

}  // namespace Vandrel::MExtension
