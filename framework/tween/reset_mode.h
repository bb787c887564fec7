// What a tweened value does when its tween is reset or loops.
#pragma once

namespace Vandrel {

enum class ResetMode {
  InitialValues,      // Jumps back to the first start value.
  IncrementalValues,  // Goes on by the first run's change.
  CurrentValues,      // Heads for the first final value from wherever it is.
};

}  // namespace Vandrel
