// Slow motion, for a toggle to switch.
#pragma once

#include "platform/scene/component.h"

namespace game {

class SlowmoToggler : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<SlowmoToggler>& type);

  void Slowmo(bool slowmo);
};

}  // namespace game
