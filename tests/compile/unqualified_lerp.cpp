// Compiled, never run. With MISUSE defined it must fail as an ambiguous call: inside M, an unqualified Lerp
// of vectors by a number would otherwise reach the engine's clamping Lerp. Without it, the spelled-out forms
// must compile.
#include "framework/math/interpolation.h"

namespace Vandrel::M {

Vector3 Blend(Vector3 from, Vector3 to) {
#ifdef MISUSE
  return Lerp(from, to, 2);
#else
  return LerpUnclamped(from, to, 2) + platform::Lerp(from, to, 2) + Vector3::One() * Lerp(0.f, 1.f, 2);
#endif
}

}  // namespace Vandrel::M
