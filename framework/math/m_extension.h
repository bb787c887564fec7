// All of MExtension: math operations that take the value they work on first.
#pragma once

#include "framework/math/color_extensions.h"
#include "framework/math/quaternion_extensions.h"
#include "framework/math/rect_extensions.h"
#include "framework/math/scalar_extensions.h"
#include "framework/math/value_table.h"
#include "framework/math/vector_extensions.h"
