// Colours with some channels changed.
#pragma once

#include "framework/math/common.h"

namespace Vandrel::MExtension {

VANDREL_INLINE Color WithAlpha(Color c, float a) { return c.WithAlpha(a); }
// WithAlpha puts back the alpha of c whatever the product did to it, so 0.5 stays 0.5 when m is 2.
VANDREL_INLINE Color MultiplyRGB(Color c, float m) { return (c * m).WithAlpha(c.a); }
VANDREL_INLINE Color MultiplyRGB(Color c, Color m) { return (c * m).WithAlpha(c.a); }
VANDREL_INLINE Color MultiplyA(Color c, float m) { return c.WithAlpha(c.a * m); }

}  // namespace Vandrel::MExtension
