/*
 * Switches the time scale between a quarter and 1; switching off sets 1, whatever scale was in
 * force before.
 */
#include "game/screens/effects/slowmo_toggler.h"

#include "platform/core/registry.h"
#include "platform/scene/time.h"

namespace game {

using namespace platform;

void SlowmoToggler::Describe(TypeBuilder<SlowmoToggler>& type) {
  type.Method("Slowmo", &SlowmoToggler::Slowmo);
}

void SlowmoToggler::Slowmo(bool slowmo) { Time::SetScale(slowmo ? 0.25f : 1); }

}  // namespace game
