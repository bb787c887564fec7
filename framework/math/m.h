// All of M, the framework's math functions. Angles are radians unless a function says otherwise, and a
// vector form applies the scalar rule to each component. Call them by their full name, `M::Lerp`: the
// engine has functions of the same names that clamp or take degrees.
#pragma once

#include "framework/math/angles.h"
#include "framework/math/clamping.h"
#include "framework/math/compare.h"
#include "framework/math/constants.h"
#include "framework/math/geometry.h"
#include "framework/math/interpolation.h"
#include "framework/math/powers.h"
#include "framework/math/rounding.h"
#include "framework/math/trigonometry.h"
#include "framework/math/vectors.h"
#include "framework/math/wrapping.h"
